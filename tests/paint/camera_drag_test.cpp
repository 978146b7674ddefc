// The paint camera's pan: bounded by the zoom, following the finger the other way, anchored
// anew at an edge, restarted after a pinch, and ended by a release over a control.
#include "paint/CameraDrag.h"

#include <gtest/gtest.h>

#include "CameraRig.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "paint/CameraZoom.h"
#include "paint/DrawManager.h"

using engine::Vec2;
using Plumwick::CameraDrag;
using Plumwick::CameraZoom;
using Plumwick::DrawManager;

namespace {

// The rig (CameraRig.h) with the zoom and the drag on its camera.
class CameraDragTest : public CameraRigTest {
 protected:
  void SetUp() override {
    CameraRigTest::SetUp();
    engine::Object* rig = engine::Object::Create("Camera rig");
    rig->AddComponent<CameraZoom>()->targetCamera = camera;
    drag = rig->AddComponent<CameraDrag>();
    drag->targetCamera = camera;
    Frame();
  }
  // Zoomed in to size 2.5 (from 5): the camera may go 2.5 * 9 / 16 sideways, 2.5 up or down.
  void ZoomedIn() {
    CameraZoom::currentOrthographicSize = 2.5f;
    camera->orthographicSize = 2.5f;
  }
  // The mouse pressed at from, moved to `to` over `frames` frames (held there).
  void MouseDrag(Vec2 from, Vec2 to, int frames = 10) {
    auto& input = engine::Input::state();
    input.MouseButton(0, true, from);
    Frame();
    for (int i = 1; i <= frames; ++i) {
      input.MouseMove(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
      Frame();
    }
  }
  Vec2 Eye() const { return camera->gameObject()->position().xy(); }

  static constexpr float kReachX = 2.5f * 1080.f / 1920.f, kReachY = 2.5f;
  CameraDrag* drag = nullptr;
};

TEST_F(CameraDragTest, AtTheStartingSizeTheCameraCannotMove) {
  MouseDrag({540, 960}, {100, 300});
  Frame(60);
  EXPECT_EQ(Eye(), (Vec2{0, 0}));
}

TEST_F(CameraDragTest, CameraMovesAgainstTheFingerAndStopsAtTheBoundsOfTheZoom) {
  ZoomedIn();
  MouseDrag({540, 960}, {440, 1010});  // 100 pixels left, 50 up
  Frame(60);
  const float pixel = 2 * 2.5f / 1920;  // world units per pixel at size 2.5
  EXPECT_GT(Eye().x, 0);
  EXPECT_LE(Eye().x, 100 * pixel);
  EXPECT_LT(Eye().y, 0);
  EXPECT_GE(Eye().y, -50 * pixel);

  MouseDrag({540, 960}, {-2000, 5000}, 20);  // far beyond what the zoom allows
  Frame(120);
  EXPECT_FLOAT_EQ(Eye().x, kReachX);
  EXPECT_FLOAT_EQ(Eye().y, -kReachY);
}

TEST_F(CameraDragTest, DragReversedAtAnEdgeMovesBackAtOnce) {
  ZoomedIn();
  MouseDrag({900, 960}, {-1500, 960}, 20);
  Frame(60);
  ASSERT_FLOAT_EQ(Eye().x, kReachX);
  auto& input = engine::Input::state();
  input.MouseMove({-1400, 960});  // 100 pixels back, still far left of where the drag began
  Frame(2);
  EXPECT_LT(Eye().x, kReachX - 0.01f);
}

TEST_F(CameraDragTest, TwoFingersDoNotDragAndTheFingerLeftRestartsTheDrag) {
  ZoomedIn();
  drag->touchInput = true;
  auto& input = engine::Input::state();
  Vec2 a{540, 900}, b{540, 1300};
  input.TouchEvent(0, engine::TouchPhase::Began, a);
  input.TouchEvent(1, engine::TouchPhase::Began, b);
  Frame();
  for (int i = 0; i < 10; ++i) {  // both fingers 300 pixels left: a pinch of unchanged spread
    a.x -= 30, b.x -= 30;
    input.TouchEvent(0, engine::TouchPhase::Moved, a);
    input.TouchEvent(1, engine::TouchPhase::Moved, b);
    Frame();
  }
  Frame(30);
  EXPECT_FLOAT_EQ(CameraZoom::currentOrthographicSize, 2.5f);
  EXPECT_NEAR(Eye().x, 0, 1e-5f) << "no drag while two fingers are down";

  input.TouchEvent(1, engine::TouchPhase::Ended, b);
  Frame();
  a.x -= 2;
  input.TouchEvent(0, engine::TouchPhase::Moved, a);
  Frame(30);
  EXPECT_NEAR(Eye().x, 0, 1e-3f) << "the drag starts again from the finger left, without a jump";
  for (int i = 0; i < 10; ++i) {
    a.x -= 10;
    input.TouchEvent(0, engine::TouchPhase::Moved, a);
    Frame();
  }
  Frame(30);
  EXPECT_GT(Eye().x, 0.05f) << "and then follows it";
}

TEST_F(CameraDragTest, ReleaseOverAControlEndsTheDrag) {
  // A tool strip over the top 300 pixels of the screen.
  engine::Object::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  engine::Object* root = engine::Object::Create("Canvas");
  root->AddComponent<engine::ui::RectTransform>();
  root->AddComponent<engine::ui::Canvas>();
  auto* strip = engine::Object::Create("Tools", root)->AddComponent<engine::ui::RectTransform>();
  strip->SetAnchors({0, 1}, {1, 1});
  strip->SetPivot({0.5f, 1});
  strip->SetSizeDelta({0, 300});
  strip->gameObject()->AddComponent<engine::ui::Image>();
  ZoomedIn();
  auto& input = engine::Input::state();
  MouseDrag({540, 900}, {540, 1800});  // ends over the strip
  input.MouseButton(0, false, {540, 1800});
  Frame(200);
  const Vec2 settled = Eye();
  ASSERT_LT(settled.y, -0.1f);
  for (int i = 1; i <= 30; ++i) {  // the mouse hovers back down over the canvas, no button held
    input.MouseMove({540, 1800 - 40.f * static_cast<float>(i)});
    Frame();
  }
  Frame(60);
  EXPECT_NEAR(Eye().x, settled.x, 1e-4f);
  EXPECT_NEAR(Eye().y, settled.y, 1e-4f);
}

}  // namespace
