// The home menu left alone costs nothing: a few seconds after the last touch it wants no
// frame and has nothing to wake for; a touch brings its decoration back. Headless at a fixed
// step it simulates every step but draws only when the screen is read.
#include <gtest/gtest.h>

#include "engine/app/AppHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenCapture.h"
#include "ShellHarness.h"

namespace {

using shelltest::StartHome;

bool Wanted(testsupport::AppHarness& app) { return app.engine().NextFrameDue() <= engine::Time::unscaledTime; }

TEST(HomeIdle, TheMenuRestsWhenLeftAloneAndATouchWakesIt) {
  auto app = StartHome();
  ASSERT_EQ(app->SceneName(), "New");
  app->Seconds(8);
  EXPECT_FALSE(Wanted(*app)) << "something on the home menu keeps asking for frames";
  EXPECT_GT(app->engine().NextFrameDue(), engine::Time::unscaledTime + 1) << "it wakes within a second";

  app->Tap(4, 4);  // an empty corner: nothing opens, the decoration plays again
  app->Seconds(1);
  EXPECT_TRUE(Wanted(*app));
  app->Seconds(engine::Engine::kDecorationSeconds + 1);
  EXPECT_FALSE(Wanted(*app));
}

// Samples of a menu's colour, not the black of a screen never drawn.
int Coloured(const engine::Image& screen) {
  int coloured = 0;
  for (int y = 0; y < screen.height(); y += 16)
    for (int x = 0; x < screen.width(); x += 16) coloured += screen.GetPixel(x, y).r + screen.GetPixel(x, y).g > 60;
  return coloured;
}

TEST(HomeIdle, AFixedStepRunDrawsOnlyWhatIsRead) {
  auto app = StartHome();
  app->Seconds(2);
  EXPECT_EQ(app->host().framesDrawn(), 0);
  const int samples = (540 / 16 + 1) * (960 / 16);
  EXPECT_GT(Coloured(engine::ScreenCapture::CaptureScreenshotAsImage()), samples / 2)
      << "the scene's own read of the screen draws the frame it reads";
  app->Frames(1);
  EXPECT_GT(Coloured(app->Screen()), samples / 2) << "so does the harness's";
}

}  // namespace
