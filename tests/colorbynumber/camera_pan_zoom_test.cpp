// The camera pan and zoom pair: a pinch and the wheel change the wanted view size within its
// scope, and a drag moves the camera against the finger no further than the zoom allows.
#include <gtest/gtest.h>

#include "CbnFixtures.h"
#include "colorbynumber/game/CameraDragBynumber.h"
#include "colorbynumber/game/CameraZoomBynumber.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Plumwick::PictureColoring {
namespace {

using engine::Input;
using engine::TouchPhase;

// Feeds made-up touch, wheel and mouse events to the zoom and drag components and steps the engine
// in fixed 0.02 second frames. Both components sit on one object and share its camera. The wanted
// view size is a static of the zoom component, which the drag test writes directly to give the
// camera room. Events are posted first and take effect in the Frame() that follows.
class CameraPanZoomTest : public ::testing::Test {
 protected:
  CameraPanZoomTest() {
    engine::Screen::SetSizeWithoutDevice(1000, 1000);
    Input::state() = engine::InputState{};
    // With this off, the mouse in the drag test isn't also taken for a finger.
    Input::state().simulateTouchWithMouse = false;
    engine::Object* main = engine::Object::Create("Main Camera");
    main->tag = "MainCamera";
    main->AddComponent<engine::Camera>()->orthographicSize = 5;
    engine::Object* object = engine::Object::Create("Camera");
    camera = object->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    zoom = object->AddComponent<CameraZoomBynumber>();
    zoom->targetCamera = camera;
    drag = object->AddComponent<CameraDragBynumber>();
    drag->targetCamera = camera;
    // One frame before any event, so the components have run once when a test begins.
    Frame();
  }
  // Input state is global: a button or finger still down would carry over into the next test.
  ~CameraPanZoomTest() override { Input::state() = engine::InputState{}; }
  void Frame() {
    world.Frame();
    // Input moves on after the engine's frame, so events posted before Frame() are still current
    // when the components run.
    Input::state().BeginFrame();
  }

  cbntest::EngineWorld world;
  engine::Camera* camera = nullptr;
  CameraZoomBynumber* zoom = nullptr;
  CameraDragBynumber* drag = nullptr;
};

TEST_F(CameraPanZoomTest, APinchAndTheWheelZoomWithinTheScope) {
  Input::state().TouchEvent(0, TouchPhase::Began, {400, 500});
  Input::state().TouchEvent(1, TouchPhase::Began, {600, 500});
  Frame();
  Input::state().TouchEvent(1, TouchPhase::Moved, {700, 500});  // 100 px further apart
  Frame();
  // The gap grew from 200 to 300 px and the size fell from 5 to 4, so 100 px is worth one unit.
  EXPECT_FLOAT_EQ(CameraZoomBynumber::currentOrthographicSize, 4) << "spreading zooms in";
  EXPECT_LT(camera->orthographicSize, 5) << "the camera eases toward it";
  // Another 290 px would take 4 down to 1.1 at that rate, so the scope has to stop it at 2.
  Input::state().TouchEvent(1, TouchPhase::Moved, {990, 500});
  Frame();
  EXPECT_FLOAT_EQ(CameraZoomBynumber::currentOrthographicSize, 2) << "no closer than the scope";
  Input::state().TouchEvent(0, TouchPhase::Ended, {400, 500});
  Input::state().TouchEvent(1, TouchPhase::Ended, {990, 500});
  Frame();
  zoom->ResetZoom();
  Input::state().Wheel(-1);
  Frame();
  EXPECT_FLOAT_EQ(CameraZoomBynumber::currentOrthographicSize, 5) << "no further out than the scope";
}

TEST_F(CameraPanZoomTest, ADragMovesTheCameraAgainstTheFingerWithinTheZoomedRoom) {
  Input::state().MouseButton(0, true, {500, 500});
  for (int i = 0; i < 30; ++i) Frame();
  Input::state().MouseMove({600, 500});
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(camera->gameObject()->position().x, 0, 1e-4f) << "at full size there is no room to move";
  Input::state().MouseButton(0, false, {600, 500});
  Frame();
  CameraZoomBynumber::currentOrthographicSize = 4;  // one unit of room each way (times the aspect across)
  // Both ends of the scope are 4, which holds the zoom at the size just written.
  zoom->cameraScope = {4, 4};
  Input::state().MouseButton(0, true, {500, 500});
  Frame();
  Input::state().MouseMove({550, 500});
  for (int i = 0; i < 120; ++i) Frame();
  const float x = camera->gameObject()->position().x;
  EXPECT_LT(x, 0) << "against the finger";
  EXPECT_GE(x, -1 * camera->aspect() - 1e-4f);
  EXPECT_TRUE(CameraDragBynumber::isCameraMoved);
  // At size 4 the view is 8 units high over 1000 px, so 500 px spans about 4 units, well past the
  // single unit of room.
  Input::state().MouseMove({1000, 500});
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_NEAR(camera->gameObject()->position().x, -camera->aspect(), 1e-3f) << "stopped at the bound";
  Input::state().MouseButton(0, false, {1000, 500});
  // The release is noticed in a frame, so one must pass before the flag is checked.
  Frame();
  EXPECT_FALSE(CameraDragBynumber::isRunning);
}

}  // namespace
}  // namespace Plumwick::PictureColoring
