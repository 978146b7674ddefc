// A screenshot taken headless shows what the window shows: the same run, once in a window
// on a virtual X display and once headless, gives the same picture, with the accelerated
// renderer and with the software one (which once crashed on the home menu's background).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/render/Png.h"
#include "support/Spawn.h"
#include "support/VirtualDisplay.h"
#include "support/TestPaths.h"

namespace {

using testsupport::Spawn;
using testsupport::Wait;

engine::Image Load(const std::string& path) {
  engine::Image image;
  auto bytes = engine::Files::ReadAllBytes(path);
  if (bytes) engine::DecodePng(*bytes, image);
  return image;
}

// The window's renderer: the default one, or one asked for by name.
class WindowScreenshot : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowScreenshot, HeadlessShowsWhatTheWindowShows) {
  if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
  testsupport::TempDir dir;
  testsupport::VirtualDisplay display("800x1000");
  ASSERT_FALSE(display.name().empty());

  auto run = [&](bool headless, const std::string& shot) {
    std::vector<std::string> args = {PLUMWICK_BINARY, "--window", "540x960", "--fixed-dt", "0.02", "--seed", "1",
                                     "--data-dir", dir.str() + (headless ? "/h" : "/w"), "--quit-after", "6",
                                     "--screenshot", shot};
    if (headless) args.insert(args.begin() + 1, "--headless");
    // The window's GL and D-Bus libraries keep allocations of their own until exit; this test
    // is about pixels, so a sanitizer build's leak check stays off for these runs.
    std::vector<std::string> env = {display.Env(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};
    if (*GetParam()) env.push_back(std::string("SDL_RENDER_DRIVER=") + GetParam());
    return Wait(Spawn(args, env));
  };
  int windowed = run(false, dir.str() + "/window.png");
  int headless = run(true, dir.str() + "/headless.png");
  ASSERT_EQ(windowed, 0);
  ASSERT_EQ(headless, 0);

  engine::Image a = Load(dir.str() + "/window.png"), b = Load(dir.str() + "/headless.png");
  ASSERT_EQ(a.width(), b.width());
  ASSERT_EQ(a.height(), b.height());
  // The window draws through a GPU rasteriser whose edge sampling differs by a fraction of a
  // pixel: compare 8 x 8 blocks, which a different picture changes and edge rounding doesn't.
  const int block = 8;
  int blocks = 0, differing = 0;
  for (int by = 0; by + block <= a.height(); by += block) {
    for (int bx = 0; bx + block <= a.width(); bx += block) {
      int sum[2][3] = {};
      for (int y = by; y < by + block; ++y)
        for (int x = bx; x < bx + block; ++x) {
          auto p = a.GetPixel(x, y), q = b.GetPixel(x, y);
          sum[0][0] += p.r; sum[0][1] += p.g; sum[0][2] += p.b;
          sum[1][0] += q.r; sum[1][1] += q.g; sum[1][2] += q.b;
        }
      ++blocks;
      for (int c = 0; c < 3; ++c)
        if (std::abs(sum[0][c] - sum[1][c]) > 12 * block * block) { ++differing; break; }
    }
  }
  EXPECT_LT(differing, blocks / 100) << differing << " of " << blocks << " blocks differ";
}

// F11 fills the display and a second F11 gives the window back at its own size; the
// screenshots show the drawn size each time.
TEST(WindowFullScreen, F11GoesFullScreenAndBack) {
  if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
  testsupport::TempDir dir;
  testsupport::VirtualDisplay display("800x1000");
  ASSERT_FALSE(display.name().empty());
  const std::string script = dir.str() + "/f11.script";
  ASSERT_TRUE(engine::Files::WriteAllText(script, "wait 0.5\nkey F11\nwait 0.5\nscreenshot " + dir.str() +
                                                      "/full.png\nkey F11\nwait 0.5\nscreenshot " + dir.str() +
                                                      "/window.png\n"));
  const int status = Wait(Spawn({PLUMWICK_BINARY, "--window", "540x960", "--fixed-dt", "0.02", "--data-dir",
                                 dir.str() + "/data", "--script", script, "--quit-after", "5"},
                                {display.Env(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"}));
  ASSERT_EQ(status, 0);
  engine::Image full = Load(dir.str() + "/full.png"), window = Load(dir.str() + "/window.png");
  EXPECT_EQ(full.width(), 800);
  EXPECT_EQ(full.height(), 1000);
  EXPECT_EQ(window.width(), 540);
  EXPECT_EQ(window.height(), 960);
}

// The default (here, with OpenGL rasterised on the CPU, the software renderer), the software
// renderer by name, and OpenGL by name, which a CPU-rasterised GL keeps when asked for.
INSTANTIATE_TEST_SUITE_P(Renderers, WindowScreenshot, ::testing::Values("", "software", "opengl"),
                         [](const auto& p) {
                           const std::string name = p.param;
                           return name.empty() ? std::string("Default") : name == "software" ? "Software" : "OpenGL";
                         });

}  // namespace
