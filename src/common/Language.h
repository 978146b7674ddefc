#pragma once
// The language every text is shown in: the one a grown-up chose in the parents' corner, else
// the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else English. Texts are looked up
// through gettext in the catalogs built into <assets>/locale; a change is seen by every text
// made after it, so a screen shows it from the next scene load. "qps" is the pseudo-language
// of the tests: every translated text in brackets, so that an unmarked one stands out.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

namespace Plumwick {

class Language {
 public:
  struct Shipped {
    const char* code;  // gettext's name of the catalog: "fr", "pt_BR"
    const char* name;  // in the language itself: "Français"
  };
  static constexpr const char* English = "en";
  static constexpr const char* Pseudo = "qps";
  static constexpr const char* Domain = "plumwick";

  // Every language we ship a catalog for, English first.
  static const std::vector<Shipped>& All();
  // The shipped language a locale name stands for ("fr_FR.UTF-8" -> "fr", "pt" -> "pt_BR",
  // "qps" -> "qps"); empty when none.
  static std::string Match(std::string_view locale);
  // The first shipped language of the desktop's locale variables; English when none.
  static std::string FromEnvironment();
  // The language to start in: `forced` (--lang) if given, else the stored choice, else the
  // desktop's.
  static std::string AtStart(const std::string& forced);

  // Makes `code` (a shipped language or Pseudo) the language of every text looked up from
  // now on, with its catalogs in `localeFolder`.
  static void Use(const std::string& code, const std::string& localeFolder);
  // Use, and keeps the choice in the settings store for the next start.
  static void Choose(const std::string& code);
  static const std::string& Current();
  // Raised by Use: what lives through scene loads shows its texts again.
  static inline engine::Signal<> changed;
};

}  // namespace Plumwick
