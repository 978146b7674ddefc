// The coloring screen costs nothing at rest, and keeps frames coming while its view still
// eases after the finger has gone (a wheel zoom, a pan let go).
#include <gtest/gtest.h>

#include "ColoringApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "paint/CameraZoom.h"

namespace painttest {
namespace {

bool Wanted(testsupport::AppHarness& app) { return app.engine().NextFrameDue() <= engine::Time::unscaledTime; }

TEST(ColoringIdle, RestsAndWakesForTheEasingViewUntilItArrives) {
  testsupport::TempDir data;
  auto c = ColoringApp::Boxes(data.str(), 540, 960, "full", 1);
  c->app().Seconds(6);
  EXPECT_FALSE(Wanted(c->app())) << "the coloring screen at rest keeps asking for frames";

  c->Click("ActiverZoom");
  c->app().Seconds(6);
  engine::Input::state().Wheel(1);
  c->app().Frames(2);  // the wheel's frame, then the view eases with no input at all
  for (int frame = 0; frame < 10; ++frame) {
    ASSERT_TRUE(Wanted(c->app())) << "frame " << frame << " of the zoom's easing";
    c->app().Frames(1);
  }
  c->app().Seconds(3);
  EXPECT_NEAR(engine::Camera::main()->orthographicSize, Plumwick::CameraZoom::currentOrthographicSize, 1e-3f);
  EXPECT_FALSE(Wanted(c->app())) << "once the view is there, it rests";
}

}  // namespace
}  // namespace painttest
