/*
 * Checks how the app picks its language and how texts then come out in it. A locale name is
 * matched to a shipped language, the environment variables are searched for one, and the choice at
 * start weighs an argument, the stored setting and the environment in that order. The remaining
 * tests switch languages and look at plain texts, texts with a context and plural forms. Both the
 * environment and the language in use belong to the whole process, so the fixture clears the
 * locale variables before each test and goes back to English after it.
 */
#include "common/Language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "common/SettingsKeys.h"
#include "common/Translate.h"
#include "engine/settings/Settings.h"
#include "support/TestPaths.h"

namespace Plumwick {
namespace {

// Sets locale variables for one test and puts the tester's back afterwards.
class LocaleVariables {
 public:
  explicit LocaleVariables(const std::map<std::string, std::string>& set) {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // The value is copied at once because unsetenv may invalidate the pointer from getenv. An
      // empty optional records that the variable was not set, which differs from being set to an
      // empty string.
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
      unsetenv(name);
    }
    // Runs after all four are cleared, so a test sees only the variables it asked for and none of
    // the tester's own.
    for (const auto& [name, value] : set) setenv(name.c_str(), value.c_str(), 1);
  }
  ~LocaleVariables() {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }

 private:
  // Only these names are saved and restored, so a test should set no others through this class.
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::map<std::string, std::optional<std::string>> saved_;
};

class LanguageTest : public testing::Test {
 protected:
  void Use(const std::string& code) { Language::Use(code, (testsupport::AssetsDir() / "locale").string()); }
  // Runs before keep_ is destroyed, so the language is switched back while the variables are still
  // cleared, and the tester's values return last.
  void TearDown() override { Use(Language::English); }
  // An empty map: all four variables are unset for the length of each test.
  LocaleVariables keep_{{}};
};

TEST_F(LanguageTest, ALocaleNameMeansTheLanguageWeShipForIt) {
  // The encoding and the part after @ play no role, and a region we do not ship falls back to its
  // language: de_AT gives de, and pt_PT gives pt_BR, the only Portuguese. An empty result means
  // that no shipped language fits.
  const std::pair<const char*, const char*> cases[] = {
      {"fr_FR.UTF-8", "fr"}, {"fr_CA", "fr"},       {"de_AT.UTF-8@euro", "de"}, {"pt_BR.UTF-8", "pt_BR"},
      {"pt_PT", "pt_BR"},    {"pl", "pl"},          {"nl_BE.utf8", "nl"},       {"en_GB", "en"},
      {"qps", "qps"},        {"sv_SE.UTF-8", ""},   {"C", ""},                  {"POSIX", ""},
      {"C.UTF-8", ""},       {"", ""},
  };
  for (const auto& [locale, code] : cases) EXPECT_EQ(Language::Match(locale), code) << locale;
}

TEST_F(LanguageTest, TheDesktopsLanguageComesFromTheFirstVariableThatSaysOne) {
  struct Case {
    std::map<std::string, std::string> variables;
    const char* language;
  };
  const Case cases[] = {
      {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "es"},
      // LANGUAGE is a list of wishes: the first one we ship wins, over every locale variable.
      {{{"LANGUAGE", "sv:nl:de"}, {"LC_ALL", "it_IT.UTF-8"}}, "nl"},
      {{{"LANGUAGE", "sv"}, {"LANG", "pl_PL.UTF-8"}}, "pl"},
      // A locale variable that names no language of ours decides all the same: English.
      {{{"LC_ALL", "C"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
      {{{"LANG", "sv_SE.UTF-8"}}, "en"},
      {{}, "en"},
  };
  for (const Case& c : cases) {
    // Lives for one round of the loop, so its destructor clears the variables again before the
    // next case sets its own.
    LocaleVariables variables(c.variables);
    EXPECT_EQ(Language::FromEnvironment(), c.language) << testing::PrintToString(c.variables);
  }
}

TEST_F(LanguageTest, TheParentsChoiceWinsOverTheDesktopAndLangOverBoth) {
  testsupport::TempDir data;
  engine::Settings::Open(data.str());
  LocaleVariables desktop(std::map<std::string, std::string>{{"LANG", "fr_FR.UTF-8"}});
  EXPECT_EQ(Language::AtStart(""), "fr");
  engine::Settings::SetString(SettingsKeys::Language, "de");
  // The environment still says French, so this shows the stored setting overriding it; the
  // argument on the next check overrides both.
  EXPECT_EQ(Language::AtStart(""), "de");
  EXPECT_EQ(Language::AtStart("pl"), "pl");
  // A stored name we do not ship (an older or a hand-edited file) leaves it to the desktop.
  engine::Settings::SetString(SettingsKeys::Language, "tlh");
  EXPECT_EQ(Language::AtStart(""), "fr");
  engine::Settings::Discard();
}

TEST_F(LanguageTest, TextsComeInTheLanguageInUseAndFollowASwitch) {
  // The text is looked up on each call, so the same source string changes as soon as the language
  // does.
  Use("de");
  EXPECT_EQ(_("Settings"), "Einstellungen");
  Use("fr");
  EXPECT_EQ(_("Settings"), "Réglages");
  // The same English word in two places, told apart by its context.
  EXPECT_EQ(C_("switch", "On"), "Oui");
  EXPECT_EQ(C_("memory card", "Star"), "Étoile");
  // Not in the catalog: the English text.
  EXPECT_EQ(_("Nothing translated this"), "Nothing translated this");
  EXPECT_EQ(C_("nowhere", "Star"), "Star");
  Use(Language::English);
  EXPECT_EQ(_("Settings"), "Settings");
  // The programs the app starts get the desktop's LANGUAGE back (here: none).
  EXPECT_EQ(std::getenv("LANGUAGE"), nullptr);
}

TEST_F(LanguageTest, ANumberShownTakesTheFormItsLanguageWants) {
  struct Case {
    const char* language;
    long n;
    const char* text;
  };
  // The rows sit where plural rules differ. French uses the singular for 0 where English uses the
  // plural. Polish has three forms: 3 and 22 share one, while 5, 12 and 25 share another, since 12
  // does not follow the other numbers ending in 2.
  const Case cases[] = {
      {"en", 1, "You have 1 coin"},        {"en", 0, "You have 0 coins"},       {"en", 60, "You have 60 coins"},
      {"fr", 0, "Tu as 0 pièce"},          {"fr", 1, "Tu as 1 pièce"},          {"fr", 2, "Tu as 2 pièces"},
      {"de", 1, "Du hast 1 Münze"},        {"de", 300, "Du hast 300 Münzen"},
      {"pl", 1, "Masz 1 monetę"},          {"pl", 3, "Masz 3 monety"},          {"pl", 5, "Masz 5 monet"},
      {"pl", 12, "Masz 12 monet"},         {"pl", 22, "Masz 22 monety"},        {"pl", 25, "Masz 25 monet"},
      {"qps", 1, "[You have 1 coin]"},     {"qps", 7, "[You have 7 coins]"},
  };
  for (const Case& c : cases) {
    Use(c.language);
    EXPECT_EQ(P_("You have %d coin", "You have %d coins", c.n), c.text) << c.language << " " << c.n;
  }
}

TEST_F(LanguageTest, ThePseudoLanguageBracketsEveryTranslatedText) {
  Use(Language::Pseudo);
  EXPECT_EQ(_("Settings"), "[Settings]");
  EXPECT_EQ(C_("switch", "On"), "[On]");
  // The brackets surround the template, and the value is filled in afterwards, so it ends up
  // inside them.
  EXPECT_EQ(Filled(_("SCORE %s"), "0042"), "[SCORE 0042]");
}

}  // namespace
}  // namespace Plumwick
