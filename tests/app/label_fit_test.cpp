// Every label of every screen fits its box in every language, at a portrait and a landscape
// size: the panels, popups and overlays that the scene builds hidden too (victory, the
// permissions card, the level error card, the store), which no script may reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Language.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "support/AppHarness.h"

namespace {

using testsupport::AppHarness;
using testsupport::HarnessOptions;

struct Screen {
  const char* scene;
  const char* selectKind;
  int selectId;
  const char* selectLevel;
};

constexpr Screen kScreens[] = {
    {"New", "", 0, ""},       {"Coloring", "full", 2, ""},  {"Glow", "glow", 0, ""},
    {"Neon", "", 0, ""},      {"FireWorks", "", 0, ""},     {"ColorByNumber", "", 0, ""},
    {"ColorByNumber", "", 0, "fish"}, {"MemoryGame", "", 0, ""},
};

class LabelFit : public testing::TestWithParam<std::string> {};

TEST_P(LabelFit, EveryLabelOfEveryScreenFitsItsBox) {
  for (const Screen& screen : kScreens)
    for (const engine::Vec2Int size : {engine::Vec2Int{720, 1280}, engine::Vec2Int{1280, 800}}) {
      HarnessOptions options{.width = size.x, .height = size.y, .scene = screen.scene,
                             .selectKind = screen.selectKind, .selectId = screen.selectId,
                             .selectLevel = screen.selectLevel};
      options.language = GetParam();
      AppHarness app(options);
      app.Seconds(1.5f);
      // Hidden objects included: every panel the screen may open shows these texts.
      app.engine().ForEachObject([&](engine::Object* o) {
        for (auto* text : o->GetComponents<engine::ui::Text>())
          EXPECT_TRUE(text->text().empty() || text->Fits())
              << GetParam() << " " << screen.scene << " " << size.x << "x" << size.y << ": \"" << text->text()
              << "\" in " << o->Path();
      });
    }
}

std::vector<std::string> Languages() {
  std::vector<std::string> codes;
  for (const auto& language : Plumwick::Language::All()) codes.push_back(language.code);
  return codes;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LabelFit, testing::ValuesIn(Languages()),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
