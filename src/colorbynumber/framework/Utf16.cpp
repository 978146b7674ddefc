/*
 * Converts text between UTF-8 bytes and UTF-16 code units, with one code point as the common step.
 * FromUtf8 pulls code points out through NextCodePoint and splits those above 0xFFFF into
 * surrogate pairs; ToUtf8 joins pairs again and hands the result to AppendCodePoint. Nothing here
 * throws on malformed text or keeps state between calls.
 */
#include "colorbynumber/framework/Utf16.h"

namespace Plumwick::Utf16 {
namespace {
constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// The caller must pass i < text.size(). Each exit moves i forward, so a loop over the text ends. A
// failure skips just the lead byte, so the bytes after it are read afresh: E2 41 42 gives U+FFFD,
// then A, then B.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  // The high bits of the lead byte give the sequence length; 0 marks a byte that cannot start one
  // (a continuation byte, or 0xF8 and above).
  int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  if (length == 0 || i + length > text.size()) { ++i; return Replacement; }
  // Keeps the payload bits of the lead byte: for length 3 the mask is 0x7F >> 3 = 0x0F.
  char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto c = static_cast<unsigned char>(text[i + k]);
    if (!IsContinuation(c)) { ++i; return Replacement; }
    cp = (cp << 6) | (c & 0x3F);
  }
  // Indexed by length, this rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two
  // bytes must reach. Surrogates pass, which ToUtf8's lone ones rely on.
  static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < Smallest[length] || cp > 0x10FFFF) { ++i; return Replacement; }
  i += length;
  return cp;
}

void AppendCodePoint(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::u16string FromUtf8(std::string_view text) {
  std::u16string units;
  // Enough for the whole result: a code point takes no more units than it had bytes.
  units.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const char32_t cp = NextCodePoint(text, i);
    if (cp < 0x10000) {
      units += static_cast<char16_t>(cp);
    } else {
      // U+1F600 less 0x10000 is 0xF600; its top ten bits (0x3D) give 0xD83D and its low ten
      // (0x200) give 0xDE00.
      units += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
  }
  return units;
}

std::string ToUtf8(std::u16string_view units) {
  std::string out;
  out.reserve(units.size() * 2);
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    // The length test comes before units[i + 1] is read, so a high surrogate at the very end
    // counts as lone.
    const bool pair = u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                      units[i + 1] < 0xE000;
    if (pair) {
      AppendCodePoint(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
      ++i;
    } else {
      AppendCodePoint(out, u);
    }
  }
  return out;
}

}  // namespace Plumwick::Utf16
