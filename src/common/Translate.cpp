/*
 * Looks texts up by the current language: English returns the source text, the pseudo-language
 * brackets it, and any other asks gettext, which relies on Language::Use having bound the
 * catalogs. P_ and Filled then put values into the result through ReplaceAll.
 */
#include "common/Translate.h"

#include <libintl.h>

#include <cstring>

#include "common/Language.h"

namespace Plumwick {
namespace {

// gettext's separator of a context and its text in a catalog.
constexpr char kContextGlue = '\004';

bool Pseudo() { return Language::Current() == Language::Pseudo; }
bool English() { return Language::Current() == Language::English; }

std::string Bracketed(const char* text) { return std::string("[") + text + "]"; }

std::string ReplaceAll(std::string text, std::string_view hole, const std::string& value) {
  // The search resumes behind the inserted value, so a value that contains the hole itself is not
  // filled again and the loop ends.
  for (size_t at = text.find(hole); at != std::string::npos; at = text.find(hole, at + value.size()))
    text.replace(at, hole.size(), value);
  return text;
}

}  // namespace

std::string _(const char* text) {
  if (English()) return text;
  if (Pseudo()) return Bracketed(text);
  return dgettext(Language::Domain, text);
}

std::string C_(const char* context, const char* text) {
  if (English()) return text;
  if (Pseudo()) return Bracketed(text);
  const std::string key = std::string(context) + kContextGlue + text;
  const char* found = dgettext(Language::Domain, key.c_str());
  // gettext returns the key when the catalog lacks it; without this test the context and separator
  // would be shown.
  return found == key.c_str() || std::strcmp(found, key.c_str()) == 0 ? text : found;
}

std::string P_(const char* singular, const char* plural, long n) {
  // The form follows the magnitude: -1 takes the singular, yet is shown as -1.
  const unsigned long count = n < 0 ? static_cast<unsigned long>(-n) : static_cast<unsigned long>(n);
  std::string form;
  if (English()) form = count == 1 ? singular : plural;
  else if (Pseudo()) form = Bracketed(count == 1 ? singular : plural);
  else form = dngettext(Language::Domain, singular, plural, count);
  return ReplaceAll(std::move(form), "%d", std::to_string(n));
}

std::string Filled(const std::string& pattern, const std::string& value) { return ReplaceAll(pattern, "%s", value); }

}  // namespace Plumwick
