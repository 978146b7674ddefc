// Drawing the same state twice gives the same picture on every screen: a screenshot never
// depends on whether the renderer has met a piece before (its ready copies).
#include <gtest/gtest.h>

#include <string>

#include "support/AppHarness.h"

namespace {

struct Screen {
  const char* scene;
  const char* selectKind;
  int selectId;
  const char* level;
};

class RepeatedFrame : public ::testing::TestWithParam<Screen> {};

TEST_P(RepeatedFrame, TheSameStateDrawsTheSamePixels) {
  testsupport::HarnessOptions options;
  options.width = 720;
  options.height = 1280;
  options.scene = GetParam().scene;
  options.selectKind = GetParam().selectKind;
  options.selectId = GetParam().selectId;
  options.selectLevel = GetParam().level;
  testsupport::AppHarness app(options);
  app.Seconds(5);  // past the decoration, which would move between the two
  const engine::Image first = app.Screen();
  const engine::Image second = app.Screen();
  ASSERT_EQ(first.width(), second.width());
  int differing = 0;
  for (int y = 0; y < first.height(); ++y)
    for (int x = 0; x < first.width(); ++x) differing += first.GetPixel(x, y) != second.GetPixel(x, y) ? 1 : 0;
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, RepeatedFrame,
                         ::testing::Values(Screen{"New", "", 0, ""}, Screen{"MemoryGame", "", 0, ""},
                                           Screen{"Coloring", "full", 1, ""}, Screen{"ColorByNumber", "", 0, "ladybug"},
                                           Screen{"FireWorks", "", 0, ""}, Screen{"Neon", "glow", 1, ""}),
                         [](const auto& p) { return std::string(p.param.scene); });

}  // namespace
