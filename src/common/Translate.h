#pragma once
// The texts a person reads, translated into the current Language where they are shown.
// xgettext finds every call (po/CMakeLists.txt names these keywords), so a text is marked
// exactly once, here or with N_ in a table that is shown through _ later. Log lines, keys,
// file names and scene names are never marked.
#include <string>

namespace Plumwick {

// The text in the current language.
std::string _(const char* text);
// Marks a text of a table for extraction; the table's reader shows it through _.
constexpr const char* N_(const char* text) { return text; }
// The same English word meaning another thing here: `context` tells the two apart.
std::string C_(const char* context, const char* text);
// The form of "%d coin" / "%d coins" for n in the current language, with n in place of %d.
std::string P_(const char* singular, const char* plural, long n);
// `pattern` with `value` in place of its %s (a translated text with something shown inside).
std::string Filled(const std::string& pattern, const std::string& value);

}  // namespace Plumwick
