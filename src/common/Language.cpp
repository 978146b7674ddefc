#include "common/Language.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <optional>

#include "common/SettingsKeys.h"
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

namespace Plumwick {
namespace {

std::string& CurrentCode() {
  static std::string code = Language::English;
  return code;
}

std::string& LocaleFolder() {
  static std::string folder;
  return folder;
}

// "fr_FR.UTF-8@euro" -> "fr_FR".
std::string_view WithoutCodeset(std::string_view locale) {
  return locale.substr(0, locale.find_first_of(".@"));
}

const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// LANGUAGE as the desktop set it, read before the app first changes it: the programs the app
// starts (the file manager, the e-mail program) get it back once our texts need it no longer.
const std::optional<std::string>& DesktopLanguage() {
  static const std::optional<std::string> desktop =
      std::getenv("LANGUAGE") ? std::optional<std::string>(std::getenv("LANGUAGE")) : std::nullopt;
  return desktop;
}

}  // namespace

const std::vector<Language::Shipped>& Language::All() {
  static const std::vector<Shipped> languages = {
      {"en", "English"},  {"fr", "Français"},  {"es", "Español"},        {"de", "Deutsch"},
      {"it", "Italiano"}, {"pt_BR", "Português"}, {"nl", "Nederlands"}, {"pl", "Polski"},
  };
  return languages;
}

std::string Language::Match(std::string_view locale) {
  const std::string_view name = WithoutCodeset(locale);
  if (name == Pseudo) return Pseudo;
  const std::string_view language = name.substr(0, name.find('_'));
  if (language.empty()) return "";
  for (const Shipped& l : All())
    if (name == l.code) return l.code;
  // Another country's form of a language we ship (pt_PT, fr_CA, de_AT) gets ours.
  for (const Shipped& l : All())
    if (std::string_view(l.code).substr(0, std::string_view(l.code).find('_')) == language) return l.code;
  return "";
}

std::string Language::FromEnvironment() {
  // LANGUAGE is a list of preferences; the first that we ship wins.
  if (const char* list = Variable("LANGUAGE")) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const size_t colon = rest.find(':');
      if (std::string code = Match(rest.substr(0, colon)); !code.empty() && code != Pseudo) return code;
      rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
  }
  // Otherwise the first locale variable that is set decides, as it does for every program.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = Variable(name)) {
      std::string code = Match(value);
      return code.empty() || code == Pseudo ? English : code;
    }
  }
  return English;
}

std::string Language::AtStart(const std::string& forced) {
  if (!forced.empty()) return forced;
  std::string stored = Match(engine::Settings::GetString(SettingsKeys::Language, ""));
  if (!stored.empty() && stored != Pseudo) return stored;
  return FromEnvironment();
}

void Language::Use(const std::string& code, const std::string& localeFolder) {
  const std::optional<std::string>& desktop = DesktopLanguage();
  CurrentCode() = code;
  LocaleFolder() = localeFolder;
  if (code == English || code == Pseudo) {
    if (desktop) setenv("LANGUAGE", desktop->c_str(), 1);
    else unsetenv("LANGUAGE");
  } else {
    // gettext follows LANGUAGE unless the messages locale is "C"; the desktop's own locale
    // may not be installed, C.UTF-8 always is. Numbers and dates keep the "C" locale.
    const char* messages = std::setlocale(LC_MESSAGES, "");
    if (!messages || std::string_view(messages) == "C" || std::string_view(messages) == "POSIX")
      std::setlocale(LC_MESSAGES, "C.UTF-8");
    setenv("LANGUAGE", code.c_str(), 1);
    bindtextdomain(Domain, localeFolder.c_str());
    bind_textdomain_codeset(Domain, "UTF-8");
    textdomain(Domain);  // also drops the texts gettext keeps from the language before
  }
  engine::Log::Info("Language: " + code);
  changed.Invoke();
}

void Language::Choose(const std::string& code) {
  engine::Settings::SetString(SettingsKeys::Language, code);
  Use(code, LocaleFolder());
}

const std::string& Language::Current() { return CurrentCode(); }

}  // namespace Plumwick
