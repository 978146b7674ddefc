// Color by number left alone costs nothing: the library, a level and a level after the window
// turned from portrait to landscape all come to rest a few seconds after the last change.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "support/AppHarness.h"

namespace {

using testsupport::AppHarness;
using testsupport::HarnessOptions;

bool Wanted(AppHarness& app) { return app.engine().NextFrameDue() <= engine::Time::unscaledTime; }

// Simulated seconds until nothing more is wanted; the pictures load on worker threads, in real
// time, so the wait gives them real time too (ten seconds at most).
bool Rests(AppHarness& app) {
  for (int i = 0; i < 500; ++i) {
    app.Seconds(0.5f);
    if (!Wanted(app)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

struct IdleCase {
  const char* name;
  const char* level;  // empty: the library
  bool turn;          // the window turns to landscape and back
};
void PrintTo(const IdleCase& c, std::ostream* os) { *os << c.name; }

class ColorByNumberIdle : public ::testing::TestWithParam<IdleCase> {};

TEST_P(ColorByNumberIdle, RestsWhenLeftAlone) {
  HarnessOptions options;
  options.width = 720;
  options.height = 1280;
  options.scene = "ColorByNumber";
  options.selectLevel = GetParam().level;
  auto app = std::make_unique<AppHarness>(options);
  app->Seconds(4);
  if (GetParam().turn) {
    app->Resize(1280, 800);
    app->Seconds(1);
    app->Resize(720, 1280);
  }
  EXPECT_TRUE(Rests(*app)) << "something keeps asking for frames";
}

INSTANTIATE_TEST_SUITE_P(Screens, ColorByNumberIdle,
                         ::testing::Values(IdleCase{"Library", "", false}, IdleCase{"LibraryTurned", "", true},
                                           IdleCase{"Level", "ladybug", false}, IdleCase{"LevelTurned", "ladybug", true}),
                         [](const ::testing::TestParamInfo<IdleCase>& c) { return std::string(c.param.name); });

}  // namespace
