#pragma once
// UTF-8 <-> UTF-16 code units for the scrambling, lenient both ways: lone surrogates travel
// as three-byte sequences, and malformed bytes read as U+FFFD.
#include <string>
#include <string_view>

namespace Plumwick::Utf16 {

std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view units);
// Appends the UTF-8 of one code point (a surrogate code point included).
void AppendCodePoint(std::string& out, char32_t codePoint);
// Decodes one code point at text[i], advancing i; malformed input gives U+FFFD and skips a byte.
char32_t NextCodePoint(std::string_view text, size_t& i);

}  // namespace Plumwick::Utf16
