// The hold-to-zoom buttons: shown in the zoom state, holding one zooms as long as it is held
// (never panning the picture meanwhile), and letting go gives the drag back.
#include <gtest/gtest.h>

#include "ColoringApp.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "paint/CameraDrag.h"
#include "paint/CameraZoom.h"

namespace painttest {
namespace {

using Plumwick::CameraDrag;
using Plumwick::CameraZoom;
using Plumwick::DrawManager;
using Plumwick::PaintToolState;

class HoldToZoom : public ::testing::Test {
 protected:
  void SetUp() override { c = ColoringApp::Boxes(data.str(), 540, 960, "full", 1); }
  // Holds a button for some seconds; true when CameraDrag took no input meanwhile.
  bool Hold(const std::string& button, float seconds) {
    const auto rect = c->app().RectOf(button);
    if (!rect) return false;
    const float x = rect->x + rect->width / 2, y = rect->y + rect->height / 2;
    c->app().Press(x, y);
    c->app().Frames(2);
    const bool dragOff = !CameraDrag::isRunning;
    c->app().Seconds(seconds);
    c->app().Release(x, y);
    c->app().Frames(2);
    return dragOff;
  }
  testsupport::TempDir data;
  std::unique_ptr<ColoringApp> c;
};

TEST_F(HoldToZoom, TheButtonsZoomWhileHeldWithinTheRange) {
  EXPECT_FALSE(c->app().RectOf("ZoomIn")) << "painting, the buttons stay out of the way";
  c->Click("ActiverZoom");
  ASSERT_TRUE(c->app().RectOf("ZoomIn"));
  EXPECT_TRUE(Hold("ZoomIn", 0.25f));
  const float held = CameraZoom::currentOrthographicSize;
  EXPECT_LT(held, 5);
  EXPECT_GT(held, 2) << "a short hold zooms a little";
  EXPECT_TRUE(CameraDrag::isRunning) << "letting go gives the drag back";
  c->app().Seconds(0.5f);
  EXPECT_FLOAT_EQ(CameraZoom::currentOrthographicSize, held) << "nothing more once let go";
  Hold("ZoomIn", 2);
  EXPECT_FLOAT_EQ(CameraZoom::currentOrthographicSize, 2);
  Hold("ZoomOut", 2);
  EXPECT_FLOAT_EQ(CameraZoom::currentOrthographicSize, 5);
  c->app().Seconds(1.5f);
  EXPECT_NEAR(engine::Camera::main()->orthographicSize, 5, 0.01f);
  c->Click("Futre");
  EXPECT_FALSE(c->app().RectOf("ZoomIn"));
}

// The keyboard zooms as the buttons do: + and - while held, Ctrl with the wheel in any state.
TEST_F(HoldToZoom, PlusMinusAndControlWheelZoomFromTheKeyboard) {
  auto& input = engine::Input::state();
  auto hold = [&](engine::Key key, float seconds) {
    input.KeyEvent(key, true);
    c->app().Seconds(seconds);
    input.KeyEvent(key, false);
    c->app().Frames(1);
  };
  ASSERT_EQ(c->draw().tools.mode, PaintToolState::Mode::Draw);
  input.Wheel(1);
  c->app().Frames(1);
  EXPECT_FLOAT_EQ(CameraZoom::currentOrthographicSize, 5) << "painting, the bare wheel does nothing";
  input.KeyEvent(engine::Key::Ctrl, true);
  input.Wheel(1);
  c->app().Frames(1);
  input.KeyEvent(engine::Key::Ctrl, false);
  const float wheeled = CameraZoom::currentOrthographicSize;
  EXPECT_LT(wheeled, 5);
  EXPECT_EQ(c->draw().tools.mode, PaintToolState::Mode::Zoom) << "so that a drag now pans";
  hold(engine::Key::Plus, 0.2f);
  const float zoomedIn = CameraZoom::currentOrthographicSize;
  EXPECT_LT(zoomedIn, wheeled);
  hold(engine::Key::Minus, 0.1f);
  EXPECT_GT(CameraZoom::currentOrthographicSize, zoomedIn);
  hold(engine::Key::Minus, 2);
  EXPECT_FLOAT_EQ(CameraZoom::currentOrthographicSize, 5);
}

}  // namespace
}  // namespace painttest
