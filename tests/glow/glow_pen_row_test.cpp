// The pen row of the glow modes as a child sees it: the chosen pen shows whole, on a phone's
// short row too, and every pen's gloss shows on its colour (the white pen's as well).
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "glow/GlowManager.h"
#include "support/AppHarness.h"

namespace Plumwick {
namespace {

std::unique_ptr<testsupport::AppHarness> Start(const std::string& scene, int width, int height) {
  auto app = std::make_unique<testsupport::AppHarness>(testsupport::HarnessOptions{
      .width = width, .height = height, .scene = scene, .selectKind = "glow", .selectId = 1});
  app->Seconds(0.6f);
  return app;
}

// The pen's whole width lies inside the row's visible part.
void ExpectWhole(testsupport::AppHarness& app, const std::string& pen) {
  const auto rect = app.RectOf(pen);
  const auto view = app.RectOf("Viewport");
  ASSERT_TRUE(rect && view) << pen;
  EXPECT_GE(rect->x, view->x - 0.5f) << pen;
  EXPECT_LE(rect->xMax(), view->xMax() + 0.5f) << pen;
}

TEST(GlowPenRow, TheStartingPenShowsWhole) {
  struct Case {
    const char* scene;
    int width, height;
    const char* pen;  // both start with the first pen, the rainbow, and the row at its start
  };
  for (const Case& c : {Case{"Neon", 540, 960, "Pen 0"}, Case{"Neon", 720, 1280, "Pen 0"},
                        Case{"Neon", 1280, 800, "Pen 0"}, Case{"Glow", 540, 960, "Pen 0"}}) {
    SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    auto app = Start(c.scene, c.width, c.height);
    ExpectWhole(*app, c.pen);
    ExpectWhole(*app, "Pen 1");  // the red pen beside it, not a sliver at the end
    ExpectWhole(*app, "Pen 2");
  }
}

TEST(GlowPenRow, APenTappedAtTheRowsEdgeScrollsIntoView) {
  auto app = Start("Glow", 540, 960);
  const engine::Rect view = *app->RectOf("Viewport");
  std::optional<int> cut;
  for (int i = 0; i < GlowManager::PaletteSize && !cut; ++i) {
    const auto rect = app->RectOf("Pen " + std::to_string(i));
    if (rect && rect->x < view.xMax() - 30 && rect->xMax() > view.xMax() + 1) cut = i;
  }
  ASSERT_TRUE(cut) << "a phone's row shows a pen cut off at its end";
  const std::string pen = "Pen " + std::to_string(*cut);
  app->Tap(view.xMax() - 12, app->RectOf(pen)->center().y);
  app->Seconds(0.3f);
  ExpectWhole(*app, pen);
  EXPECT_EQ(GlowManager::instance->DrawColor, app->Find(pen)->GetComponent<SetGlowColor>()->m_color);
}

TEST(GlowPenRow, EveryPensGlossShowsOnItsColour) {
  auto app = Start("Neon", 1280, 800);
  for (int i = 1; i <= 11; ++i) {
    const std::string pen = "Pen " + std::to_string(i);
    const auto shine = app->RectOf(pen + "/Shine");
    const auto body = app->RectOf(pen + "/Color");
    ASSERT_TRUE(shine && body) << pen;
    const engine::Color32 a = app->ScreenPixel(static_cast<int>(shine->center().x), static_cast<int>(shine->center().y));
    const engine::Color32 b = app->ScreenPixel(static_cast<int>(body->center().x), static_cast<int>(body->center().y));
    const int difference = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    EXPECT_GT(difference, 60) << pen;
  }
}

}  // namespace
}  // namespace Plumwick
