// The glow modes driven as a child drives them: strokes, their numbers after undo, a tap's
// dot, the pen modes and the snapshot's size.
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "common/Line.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "glow/GlowLine.h"
#include "glow/GlowManager.h"
#include "glow/LineCreator.h"
#include "glow/GlowSnapshot.h"
#include "glow/SetGlowColor.h"
#include "support/AppHarness.h"

namespace Plumwick {
namespace {

// Runs 0.6 seconds of the scene before returning, so a test can read the controller's static
// instance and find buttons straight away. Tests fetch those pointers only after this call.
std::unique_ptr<testsupport::AppHarness> Start(const std::string& scene) {
  auto app = std::make_unique<testsupport::AppHarness>(
      testsupport::HarnessOptions{.scene = scene, .selectKind = "glow", .selectId = 1});
  app->Seconds(0.6f);
  return app;
}

// Strokes across the middle of the drawing, one under the other.
void DrawStrokes(testsupport::AppHarness& app, int count) {
  // The rows repeat after ten strokes: y runs from 200 to 650, and the eleventh stroke lies over
  // the first. Thirty strokes therefore stay clear of the pen row at the bottom, where a stroke
  // would be cut short.
  for (int i = 0; i < count; ++i) {
    const float y = 200 + static_cast<float>(i % 10) * 50;
    app.Drag(80, y, 460, y, 0.1f);
  }
}

TEST(Neon, UndoFreesTheNumberOfTheStrokeItTakesBack) {
  auto app = Start("Neon");
  LineCreator* creator = LineCreator::instance.get();
  ASSERT_TRUE(creator);
  DrawStrokes(*app, 3);
  EXPECT_EQ(creator->CountOrder, 3);
  EXPECT_TRUE(app->Find("LineCreator/Glow line 3/White line 3"));
  app->Click("Undo");
  EXPECT_EQ(creator->CountOrder, 2);
  EXPECT_EQ(creator->StrokeCount(), 2);
  // The count fell from 3 to 2, so this stroke takes number 3 again. A count left alone by Undo
  // would have named it 4.
  DrawStrokes(*app, 1);
  EXPECT_EQ(creator->CountOrder, 3);
  EXPECT_TRUE(app->Find("LineCreator/Glow line 3"));
  app->Click("Clear");
  EXPECT_EQ(creator->CountOrder, 0);
  EXPECT_EQ(creator->StrokeCount(), 0);
  app->Click("Undo");  // nothing to take back
  EXPECT_EQ(creator->CountOrder, 0);
}

TEST(Neon, ATapLeavesADotAndTheEndEffectWhereTheFingerLifted) {
  auto app = Start("Neon");
  app->Tap(270, 480);
  engine::Object* stroke = app->Find("LineCreator/Glow line 1");
  ASSERT_TRUE(stroke);
  auto* line = stroke->GetComponent<GlowLine>();
  ASSERT_TRUE(line->points);
  // The tap's single position is held twice, which gives smoothing the two points it needs for a
  // curve; with one point there would be nothing to draw.
  EXPECT_EQ(line->points->size(), 2u);
  ASSERT_EQ(line->bezierDrawingPoints().size(), 2u);
  EXPECT_EQ(line->bezierDrawingPoints()[0], line->bezierDrawingPoints()[1]);
  engine::Object* effect = app->Find("Effect");
  ASSERT_TRUE(effect);
  EXPECT_NEAR(effect->position().x, (*line->points)[0].x, 1e-3f);
  EXPECT_NEAR(effect->position().y, (*line->points)[0].y, 1e-3f);
  app->Seconds(1.2f);
  EXPECT_FALSE(app->Find("Effect")) << "the effect lasts a second";
}

// Neon's row opens at its starting white pen, at the end: the child scrolls back to the first.
void ScrollToFirstPens(testsupport::AppHarness& app) {
  // The row itself does not move while its pens scroll, so one rectangle serves all three drags.
  // Each starts 20 pixels inside the left edge, so that the press lands on the row, and pulls the
  // pens to the right.
  const engine::Rect view = *app.RectOf("Viewport");
  const float y = view.center().y;
  for (int i = 0; i < 3; ++i) app.Drag(view.x + 20, y, view.xMax() - 10, y, 0.3f);
}

TEST(Neon, PenModesSwitchAsTheirButtonsSay) {
  auto app = Start("Neon");
  ScrollToFirstPens(*app);
  LineCreator* creator = LineCreator::instance.get();
  struct Step {
    const char* button;
    bool random, gradient;
  };
  const Step steps[] = {{"_RandomColor", true, false}, {"Pen 3", false, false}, {"_RandomColor", true, false},
                        {"Pen 0", false, true},       {"ChangeColor", false, false}, {"_RandomColor", true, false}};
  for (const Step& step : steps) {
    app->Click(step.button);
    EXPECT_EQ(creator->m_RandomColor, step.random) << step.button;
    EXPECT_EQ(creator->useGradiantColor, step.gradient) << step.button;
  }
  // A colour pen's colour is the next stroke's colour.
  app->Click("Pen 3");
  app->Click("ChangeColor");
  app->Click("Pen 3");
  DrawStrokes(*app, 1);
  const auto* glow = app->Find("Glow line 1")->GetComponent<engine::LineRenderer>();
  EXPECT_EQ(glow->startColor, app->Find("Pen 3")->GetComponent<SetGlowColor>()->m_color);
}

// The raised pen and the next stroke always agree: a pen chosen after the rainbow button
// draws its own colour, and while strokes come out random no pen stands raised.
TEST(Neon, ThePenAChildChoosesIsTheColourDrawn) {
  auto app = Start("Neon");
  ScrollToFirstPens(*app);
  auto raised = [&](const char* pen) {
    auto* rect = app->Find(pen)->GetComponent<engine::ui::RectTransform>();
    return rect->anchoredPosition().y > app->Find(pen)->GetComponent<SetGlowColor>()->currentPos.y + 1;
  };
  app->Click("_RandomColor");
  app->Seconds(0.5f);
  for (const char* pen : {"Pen 0", "Pen 1", "Pen 2", "Pen 3"}) EXPECT_FALSE(raised(pen)) << pen;
  app->Click("Pen 3");
  app->Seconds(0.5f);
  EXPECT_TRUE(raised("Pen 3"));
  DrawStrokes(*app, 2);
  const engine::Color pen = app->Find("Pen 3")->GetComponent<SetGlowColor>()->m_color;
  for (const char* stroke : {"Glow line 1", "Glow line 2"})
    EXPECT_EQ(app->Find(stroke)->GetComponent<engine::LineRenderer>()->startColor, pen) << stroke;
  app->Click("ChangeColor");
  app->Seconds(0.5f);
  EXPECT_FALSE(raised("Pen 3")) << "the dice's colour is no pen's";
}

// "Draw with your finger!" never covers the picture (on a wide screen the picture reaches the
// pens, so the hint sits in the top bar) and goes once the child has drawn.
TEST(Neon, TheHintStaysOffThePictureAndGoesWithTheFirstStroke) {
  for (const engine::Vec2Int size : {engine::Vec2Int{720, 1280}, engine::Vec2Int{1280, 800}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    testsupport::AppHarness app({.width = size.x, .height = size.y, .scene = "Neon"});
    app.Seconds(0.6f);
    const std::optional<engine::Rect> hint = app.RectOf("Hint");
    const std::optional<engine::Rect> picture = app.RectOf("ShareBordure");
    ASSERT_TRUE(hint && picture);
    if (size.x > size.y) {
      EXPECT_LE(hint->yMax(), picture->y + 1) << "above the drawing, in the top bar";
    }
    app.Drag(static_cast<float>(size.x) * 0.3f, static_cast<float>(size.y) * 0.45f, static_cast<float>(size.x) * 0.7f,
             static_cast<float>(size.y) * 0.45f, 0.2f);
    EXPECT_FALSE(app.RectOf("Hint")) << "gone once the child has drawn";
  }
}

// The snapshot's size comes from the frame's corners truncated to whole pixels.
TEST(Neon, TheSnapshotSizeComesFromTruncatedCorners) {
  auto app = Start("Neon");
  GlowSnapshot* creator = LineCreator::instance->snapshot.get();
  engine::ui::RectTransform* frame = creator->ShareBordure.get();
  frame->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  frame->SetAnchoredPosition({0.7f, 0.4f});
  frame->SetSizeDelta({600.9f, 401.3f});
  app->Frames(1);
  const auto corners = frame->GetWorldCorners();
  app->Click("Takescreenshot");
  app->Seconds(0.3f);
  ASSERT_TRUE(creator->screenshot);
  EXPECT_EQ(creator->screenshot->width(), static_cast<int>(std::trunc(corners[3].x)) - static_cast<int>(std::trunc(corners[0].x)));
  EXPECT_EQ(creator->screenshot->height(), static_cast<int>(std::trunc(corners[1].y)) - static_cast<int>(std::trunc(corners[0].y)));
  EXPECT_LT(std::abs(creator->screenshot->width() - (corners[3].x - corners[0].x)), 1.f);
  EXPECT_TRUE(app->Find("SharePanel"));
}

// Quick strokes: the last move and the lift reach the app together, or the whole stroke comes
// before a frame ran. Each still runs from where the finger came down to where it lifted, in
// both glow modes.
struct QuickStroke {
  const char* name;
  std::function<void(testsupport::AppHarness&)> draw;  // from (100, 400) to (440, 400)
};

const QuickStroke kQuickStrokes[] = {
    {"a lift with the last move", [](testsupport::AppHarness& app) { app.Press(100, 400); app.Release(440, 400); }},
    {"a flick within one frame", [](testsupport::AppHarness& app) { app.Flick(100, 400, 440, 400); }},
};

TEST(GlowModes, AQuickStrokeRunsFromWhereTheFingerCameDownToWhereItLifted) {
  struct Mode {
    const char* scene;
    const char* stroke;  // the line whose points are kept
  };
  for (const Mode& mode : {Mode{"Neon", "LineCreator/Glow line 1"}, Mode{"Glow", "GlowManager/White line "}}) {
    for (const QuickStroke& quick : kQuickStrokes) {
      SCOPED_TRACE(std::string(mode.scene) + ", " + quick.name);
      auto app = Start(mode.scene);
      quick.draw(*app);
      app->Frames(3);
      engine::Object* stroke = app->Find(mode.stroke);
      ASSERT_TRUE(stroke);
      const auto* glow = stroke->GetComponent<GlowLine>();
      const auto* line = stroke->GetComponent<Line>();
      const auto& points = glow ? *glow->points : *line->points;
      ASSERT_FALSE(points.empty());
      const engine::Camera* camera = engine::Camera::main();
      EXPECT_NEAR(camera->WorldToScreenPoint(points.front()).x, 100, 2) << "it starts where the finger came down";
      EXPECT_NEAR(camera->WorldToScreenPoint(points.back()).x, 440, 2) << "it ends where the finger lifted";
    }
  }
}

TEST(Glow, OrderCountRisesByTwoPerStrokeAndUndoTakesTwo) {
  auto app = Start("Glow");
  GlowManager* manager = GlowManager::instance.get();
  ASSERT_TRUE(manager);
  DrawStrokes(*app, 30);
  EXPECT_EQ(manager->OrderCount, 60);
  app->Click("Undo");
  EXPECT_EQ(manager->OrderCount, 58);
  EXPECT_EQ(manager->StrokeCount(), 29);
  DrawStrokes(*app, 1);
  // Strokes are added as the controller's last child, so the highest index is the latest one.
  engine::Object* newest = manager->gameObject()->GetChild(manager->gameObject()->childCount() - 1);
  // Undo left the count at 58, so the new stroke's own renderer gets 60 and its child 59. The
  // child, which carries the pen's colour, is thus drawn beneath the stroke's core.
  EXPECT_EQ(newest->GetComponent<engine::LineRenderer>()->sortingOrder, 60);
  EXPECT_EQ(newest->GetChild(0)->GetComponent<engine::LineRenderer>()->sortingOrder, 59);
  app->Click("ClearLine");
  EXPECT_EQ(manager->OrderCount, 0);
}

TEST(Glow, StrokesAreSmoothedOnReleaseButNotWhenTheyRunIntoTheInterface) {
  auto app = Start("Glow");
  GlowManager* manager = GlowManager::instance.get();
  app->Drag(80, 300, 460, 420, 0.3f);
  Line* smoothed = manager->gameObject()->GetChild(0)->GetComponent<Line>();
  // Smoothing keeps the recorded points and adds more between them, so a larger count shows that
  // it ran.
  EXPECT_GT(smoothed->bezierDrawingPoints.size(), smoothed->points->size());
  // Into the pen row at the bottom: the stroke ends there, raw.
  app->Drag(80, 500, 300, 940, 0.3f);
  Line* raw = manager->gameObject()->GetChild(1)->GetComponent<Line>();
  EXPECT_TRUE(raw->bezierDrawingPoints.empty());
  // The renderer still holds one position for each recorded point, so the cut stroke stays visible
  // as drawn.
  EXPECT_EQ(raw->lineRenderer->positionCount(), static_cast<int>(raw->points->size()));
}

TEST(Glow, APenChosenInGlowColoursTheNextStroke) {
  auto app = Start("Glow");
  GlowManager* manager = GlowManager::instance.get();
  EXPECT_TRUE(manager->GradientMode) << "the first pen, the gradient pen, is chosen at start";
  app->Click("Pen 5");
  EXPECT_FALSE(manager->GradientMode);
  DrawStrokes(*app, 1);
  // The first child is the stroke, and that stroke's own first child is the renderer that takes
  // the pen's colour.
  const auto* colour = manager->gameObject()->GetChild(0)->GetChild(0)->GetComponent<engine::LineRenderer>();
  EXPECT_FALSE(colour->colorGradient);
  // The number in a pen's name is its index in PaintColors, whose last entry, 30, is white.
  EXPECT_EQ(colour->startColor, manager->PaintColors[5]);
  EXPECT_EQ(manager->PaintColors.size(), 31u);
  EXPECT_EQ(manager->PaintColors[30], engine::Color::white());
}

}  // namespace
}  // namespace Plumwick
