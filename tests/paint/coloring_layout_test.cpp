// Where the parts of the paint screen go on phones and tablets, upright and on their side:
// everything on screen, nothing overlapping, the canvas square and as big as the bars allow.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasScaler.h"
#include "paint/ColoringLayout.h"
#include "paint/PaintTools.h"

namespace painttest {
namespace {

using Plumwick::ColoringLayout;

struct Screen {
  int width, height;
  float minCanvas;  // canvas side in canvas units, at least
};

class ColoringLayouts : public ::testing::TestWithParam<Screen> {};

bool Inside(const engine::Rect& r, engine::Vec2 units) {
  return r.x >= 0 && r.y >= 0 && r.xMax() <= units.x + 0.01f && r.yMax() <= units.y + 0.01f;
}

TEST_P(ColoringLayouts, PartsFitTheScreenWithoutOverlapping) {
  const engine::Vec2Int screen{GetParam().width, GetParam().height};
  const engine::Vec2 pixels{static_cast<float>(screen.x), static_cast<float>(screen.y)};
  const float scale = engine::ui::CanvasScaler::ScaleWithScreenSize(
      pixels, ColoringLayout::ReferenceFor(screen), engine::ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
      screen.x > screen.y ? 1.f : 0.f);
  const engine::Vec2 units = pixels / scale;
  const ColoringLayout l = ColoringLayout::For(units, Plumwick::PaintTools::Count);

  EXPECT_EQ(l.landscape, screen.x > screen.y);
  EXPECT_EQ(l.canvas.width, l.canvas.height);
  EXPECT_EQ(l.canvas.width, std::floor(l.canvas.width)) << "whole units: the paint layer maps 1:1";
  EXPECT_GE(l.canvas.width, GetParam().minCanvas);
  const engine::Rect parts[] = {l.topBar, l.canvas, l.palette, l.tools};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(Inside(parts[i], units)) << "part " << i;
    for (size_t j = i + 1; j < 4; ++j) EXPECT_FALSE(parts[i].Overlaps(parts[j])) << "parts " << i << ", " << j;
  }

  // The actions (clear, zoom, undo, done) keep clear of everything but the top bar, and of
  // its back button and coins.
  EXPECT_TRUE(Inside(l.actions, units));
  EXPECT_FLOAT_EQ(l.actions.width, 4 * ColoringLayout::kRound + 3 * ColoringLayout::kActionGap);
  for (const engine::Rect& other : {l.canvas, l.palette, l.tools}) EXPECT_FALSE(l.actions.Overlaps(other));
  const engine::Rect backAndCoins{l.topBar.x, l.topBar.y, 480, l.topBar.height};
  EXPECT_FALSE(l.actions.Overlaps(backAndCoins));
}

INSTANTIATE_TEST_SUITE_P(Screens, ColoringLayouts,
                         ::testing::Values(Screen{1080, 1920, 1000}, Screen{540, 960, 1000}, Screen{1080, 2400, 1000},
                                           Screen{1536, 2048, 700}, Screen{1920, 1080, 1000},
                                           Screen{2400, 1080, 1000}, Screen{2048, 1536, 550}),
                         [](const ::testing::TestParamInfo<Screen>& screen) {
                           return "Screen" + std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

}  // namespace
}  // namespace painttest

namespace painttest {
namespace {

// The tool strip's rows follow from the length of the tool table: one row of up to six in
// portrait, at least two rows of up to four in landscape, the tools shared out evenly.
struct ToolCount {
  bool landscape;
  int tools, rows, columns;
};

class ToolStripRows : public ::testing::TestWithParam<ToolCount> {};

TEST_P(ToolStripRows, FollowTheNumberOfTools) {
  const ToolCount& t = GetParam();
  const engine::Vec2 units = t.landscape ? engine::Vec2{1920, 1080} : engine::Vec2{1080, 1920};
  const ColoringLayout l = ColoringLayout::For(units, t.tools);
  EXPECT_EQ(l.toolRows, t.rows);
  EXPECT_EQ(l.toolColumns, t.columns);
  EXPECT_GE(l.toolRows * l.toolColumns, t.tools) << "every tool has a cell";
  EXPECT_FLOAT_EQ(l.tools.height, ColoringLayout::kToolsPadding + t.rows * ColoringLayout::kToolRowHeight);
  EXPECT_GT(l.canvas.y, l.landscape ? 0.f : l.palette.yMax()) << "the canvas keeps clear of the taller strip";
}

INSTANTIATE_TEST_SUITE_P(Counts, ToolStripRows,
                         ::testing::Values(ToolCount{false, 6, 1, 6},
                                           ToolCount{true, 6, 2, 3},
                                           ToolCount{false, 7, 2, 4}, ToolCount{true, 7, 2, 4},
                                           ToolCount{false, 4, 1, 4}, ToolCount{true, 1, 1, 1},
                                           ToolCount{true, 9, 3, 3}),
                         [](const auto& param) {
                           return std::string(param.param.landscape ? "Landscape" : "Portrait") +
                                  std::to_string(param.param.tools) + "Tools";
                         });

}  // namespace
}  // namespace painttest
