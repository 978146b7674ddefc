#include "app/TextAudit.h"

#include <gtest/gtest.h>

namespace Plumwick {
namespace {

// The pseudo-language brackets every translated text; a letter outside brackets was shown
// without passing through the translation. Numbers and signs need none.
TEST(TextAudit, ALetterOutsideTheBracketsIsUntranslated) {
  const std::pair<const char*, bool> cases[] = {
      {"[Yes]", false},         {"300", false},          {"12 + 34", false},  {"[SCORE 0012]", false},
      {"[Tu as] 3", false},     {"", false},             {"+60", false},      {"[[nested]]", false},
      {"Yes", true},            {"[Yes] no", true},      {"x2", true},        {"Français", true},
      {"]Yes[", true},          {"[Yes", false},
  };
  for (const auto& [text, untranslated] : cases) EXPECT_EQ(TextAudit::HasUnbracketedLetter(text), untranslated) << text;
}

}  // namespace
}  // namespace Plumwick
