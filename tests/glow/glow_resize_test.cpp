// The glow modes when the window changes shape (a turned tablet, a resized desktop window):
// the picture is fitted between the bars of the new screen, the strokes drawn before stay on
// the picture where they were drawn, and a new stroke lands under the finger.
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/AppHarness.h"

namespace Plumwick {
namespace {

struct Mode {
  const char* scene;
  const char* picture;  // the picture's object
  const char* strokes;  // the controller whose children are the strokes
};
void PrintTo(const Mode& mode, std::ostream* os) { *os << mode.scene; }
const Mode kModes[] = {{"Neon", "DrawImage", "LineCreator"}, {"Glow", "glowBackGround", "GlowManager"}};

class GlowResize : public ::testing::TestWithParam<Mode> {
 protected:
  void SetUp() override {
    app_ = std::make_unique<testsupport::AppHarness>(
        testsupport::HarnessOptions{.scene = GetParam().scene, .selectKind = "glow", .selectId = 1});
    app_->Seconds(0.6f);
  }

  engine::Camera* camera() { return engine::Camera::main(); }
  // World point to window pixels from the top-left.
  engine::Vec2 Window(engine::Vec3 world) {
    const engine::Vec3 screen = camera()->WorldToScreenPoint(world);
    return {screen.x, static_cast<float>(camera()->pixelHeight()) - screen.y};
  }
  // The picture's rectangle in window pixels.
  engine::Rect Picture() {
    const engine::Rect b = app_->Find(GetParam().picture)->GetComponent<engine::SpriteRenderer>()->bounds();
    const engine::Vec2 a = Window({b.x, b.yMax(), 0}), c = Window({b.xMax(), b.y, 0});
    return {a.x, a.y, c.x - a.x, c.y - a.y};
  }
  engine::LineRenderer* Stroke(int index) {
    return app_->Find(GetParam().strokes)->GetChild(index)->GetComponent<engine::LineRenderer>();
  }
  // Where a world point sits on the picture, 0..1 across and down.
  engine::Vec2 OnPicture(engine::Vec3 world) {
    const engine::Rect p = Picture();
    const engine::Vec2 w = Window(world);
    return {(w.x - p.x) / p.width, (w.y - p.y) / p.height};
  }
  // The picture fills the room between the top buttons and the pen dock, inside the window.
  void ExpectFitted(int width) {
    const engine::Rect p = Picture();
    const engine::Rect dock = *app_->RectOf("Dock");
    const engine::Rect undo = *app_->RectOf("Undo");
    const float room = dock.y - undo.yMax();
    EXPECT_NEAR(p.width, p.height, 2) << "the picture keeps its square";
    EXPECT_GE(p.x, -1);
    EXPECT_LE(p.xMax(), width + 1);
    EXPECT_GE(p.y, undo.yMax() - 1) << "under the top buttons";
    EXPECT_LE(p.yMax(), dock.y + 1) << "over the pen dock";
    EXPECT_GT(std::max(p.height, p.width), std::min(room, static_cast<float>(width)) * 0.85f) << "and fills the room";
    EXPECT_NEAR(p.center().x, width / 2.f, 2);
  }
  // The stroke's middle is drawn on the screen (its white core over the dark picture).
  void ExpectShown(engine::LineRenderer* stroke) {
    const engine::Vec2 w = Window(stroke->positions()[stroke->positions().size() / 2]);
    const engine::Color32 c = app_->ScreenPixel(static_cast<int>(w.x), static_cast<int>(w.y));
    EXPECT_GT(c.r + c.g + c.b, 600) << "at " << w.x << "," << w.y;
  }

  std::unique_ptr<testsupport::AppHarness> app_;
};

TEST_P(GlowResize, TurningTheScreenKeepsTheStrokesOnThePictureAndUnderTheFinger) {
  ExpectFitted(540);
  app_->Drag(170, 420, 370, 420, 0.3f);
  engine::LineRenderer* first = Stroke(0);
  const engine::Vec2 drawnAt = OnPicture(first->positions()[0]);

  struct Turn {
    int width, height;
  };
  for (const Turn turn : {Turn{1280, 800}, Turn{540, 960}, Turn{1280, 800}}) {
    SCOPED_TRACE(std::to_string(turn.width) + "x" + std::to_string(turn.height));
    app_->Resize(turn.width, turn.height);
    app_->Frames(2);
    ExpectFitted(turn.width);
    const engine::Vec2 now = OnPicture(first->positions()[0]);
    EXPECT_NEAR(now.x, drawnAt.x, 0.01f);
    EXPECT_NEAR(now.y, drawnAt.y, 0.01f);
    ExpectShown(first);
  }

  // Drawing goes on where the finger is.
  app_->Drag(500, 400, 780, 430, 0.3f);
  engine::LineRenderer* second = Stroke(1);
  const engine::Vec2 start = Window(second->positions()[0]);
  EXPECT_NEAR(start.x, 500, 2);
  EXPECT_NEAR(start.y, 400, 2);
  ExpectShown(second);
}

// A finger held down while the screen turns: the stroke ends where the old screen left it
// and does not jump across the picture.
TEST_P(GlowResize, AStrokeUnderTheFingerEndsWhenTheScreenTurns) {
  app_->Press(170, 420);
  app_->Move(230, 420);
  app_->Move(290, 420);
  const engine::Vec2 from = OnPicture(Stroke(0)->positions()[0]);
  app_->Resize(1280, 800);
  app_->Move(700, 300);
  app_->Move(800, 250);
  app_->Release(800, 250);
  app_->Frames(2);
  ASSERT_EQ(app_->Find(GetParam().strokes)->childCount(), 1) << "no new stroke without a new press";
  for (const engine::Vec3& p : Stroke(0)->positions()) {
    const engine::Vec2 on = OnPicture(p);
    EXPECT_NEAR(on.y, from.y, 0.02f);
    EXPECT_GE(on.x, from.x - 0.02f);
    EXPECT_LE(on.x, from.x + 0.3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, GlowResize, ::testing::ValuesIn(kModes),
                         [](const auto& mode) { return std::string(mode.param.scene); });

}  // namespace
}  // namespace Plumwick
