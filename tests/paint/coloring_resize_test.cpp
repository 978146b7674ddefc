// The paint screen when the window changes shape (a resized window, a turned tablet): the
// tool strip takes the other arrangement of the tool table, the canvas moves, and the
// painting is still painted where the finger is.
#include <gtest/gtest.h>

#include <set>

#include "ColoringApp.h"
#include "paint/PaintTools.h"
#include "paint/Texel.h"

namespace painttest {
namespace {

using Plumwick::PaintTools;

// How many rows and columns the visible tool buttons stand in.
std::pair<size_t, size_t> ToolGrid(ColoringApp& c) {
  std::set<int> rows, columns;
  for (const Plumwick::PaintTool& tool : PaintTools::All()) {
    auto rect = c.app().RectOf(std::string("ToolBar/") + tool.name);
    EXPECT_TRUE(rect) << tool.name;
    if (!rect) continue;
    rows.insert(static_cast<int>(std::lround(rect->y)));
    columns.insert(static_cast<int>(std::lround(rect->x)));
  }
  return {rows.size(), columns.size()};
}

TEST(ColoringResize, TurningTheScreenRearrangesTheToolsAndKeepsPaintUnderTheFinger) {
  auto c = ColoringApp::Boxes();
  const auto portrait = ToolGrid(*c);
  EXPECT_EQ(portrait, std::make_pair(size_t{1}, size_t{PaintTools::Count}));
  const engine::Rect before = *c->app().RectOf("_CustomSize");

  c->app().Resize(960, 540);
  c->app().Frames(2);
  EXPECT_EQ(ToolGrid(*c), std::make_pair(size_t{2}, size_t{(PaintTools::Count + 1) / 2}));
  const engine::Rect after = *c->app().RectOf("_CustomSize");
  EXPECT_NE(after, before);
  EXPECT_NEAR(after.width, after.height, 1.5f) << "the canvas stays square";
  EXPECT_LT(after.x, 40) << "landscape: the canvas on the left";
  EXPECT_LT(after.xMax(), 960 * 0.6f) << "and the bars beside it";

  // The painting keeps its texels, and a tap lands in the region under it.
  c->Click("Fill");
  c->TapCanvas({0.37f, 0.5f});
  const engine::Color32 chosen = ToColor32(c->draw().tools._color);
  EXPECT_TRUE(Near(c->PaintAt({0.37f, 0.5f}), chosen));
  EXPECT_FALSE(Near(c->PaintAt({0.63f, 0.5f}), chosen)) << "the other half stays unpainted";
  const engine::Vec2 p = c->Window({0.3f, 0.6f});
  EXPECT_TRUE(Near(c->app().ScreenPixel(static_cast<int>(p.x), static_cast<int>(p.y)), chosen, 12))
      << "the screen shows the paint where the canvas is now";

  // Back to portrait: the one row again.
  c->app().Resize(540, 960);
  c->app().Frames(2);
  EXPECT_EQ(ToolGrid(*c), portrait);
}

// A finger held through the turn: the picture moved under it, so the stroke goes on from
// where the finger is on the picture now, never in a streak from where it was (nor from
// where the moment of the turn itself, before the canvas moved, put it). Turned upright,
// the canvas moves down: the finger, held still, is higher up the picture.
TEST(ColoringResize, AStrokeHeldThroughATurnDrawsNoStreakAcrossThePicture) {
  auto c = ColoringApp::Boxes("", 960, 540);
  const engine::Color32 chosen = ToColor32(c->draw().tools._color);
  const engine::Vec2 start = c->Window({0.08f, 0.05f}), held = c->Window({0.12f, 0.05f});
  c->app().Press(start.x, start.y);
  c->app().Frames(2);
  c->app().Move(held.x, held.y);
  c->app().Frames(2);

  c->app().Resize(540, 960);
  c->app().Frames(3);
  for (const float dx : {10.f, 20.f, 30.f}) c->app().Move(held.x + dx, held.y);
  c->app().Release(held.x + 30, held.y);
  c->app().Frames(2);

  const auto painted = [&](engine::Color32 p) { return Near(p, chosen); };
  const engine::Rect canvas = *c->app().RectOf("_CustomSize");
  const float nowAt = 1 - (held.y - canvas.y) / canvas.height;  // the finger's height on the picture now
  ASSERT_GT(nowAt, 0.25f);
  EXPECT_GT(c->Count({0.05f, 0.02f, 0.1f, 0.06f}, painted), 0) << "the stroke before the turn";
  EXPECT_GT(c->Count({0.12f, nowAt - 0.03f, 0.06f, 0.06f}, painted), 0) << "the stroke after it";
  // Everywhere else on the picture's background: below the box, and beside it up to the
  // finger's height, but for the two strokes.
  const int strokes = c->Count({0.04f, 0, 0.14f, 0.1f}, painted) + c->Count({0.1f, nowAt - 0.05f, 0.1f, 0.1f}, painted);
  EXPECT_EQ(c->Count({0, 0, 1, nowAt + 0.05f}, painted), strokes) << "no streak across the picture";
}

TEST(ColoringResize, TheSharePanelCardFitsAWideScreen) {
  auto c = ColoringApp::Boxes("", 1280, 800);
  c->Click("Valide");
  c->app().Seconds(0.6f);
  auto card = c->app().RectOf("SharePanel/Card");
  ASSERT_TRUE(card);
  EXPECT_GE(card->x, 0);
  EXPECT_LE(card->xMax(), 1280);
  EXPECT_GE(card->y, 0);
  EXPECT_LE(card->yMax(), 800);
}

}  // namespace
}  // namespace painttest
