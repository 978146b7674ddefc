// The window a run opens with no --window fits the screen it opens on (landscape on a
// landscape screen, portrait on a portrait one, at most about 90% of it) and keeps its last
// size for the next run, shrunk to fit when that no longer does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/settings/Settings.h"
#include "support/Spawn.h"
#include "support/VirtualDisplay.h"
#include "support/TestPaths.h"

namespace {

using testsupport::Spawn;
using testsupport::Wait;

struct Size {
  int width = 0, height = 0;
};

class VirtualScreen {
 public:
  explicit VirtualScreen(const std::string& geometry) : display_(geometry) {}
  // One short windowed run on this screen; the window size it stored when it ended.
  Size Run(const std::string& dataDir) const {
    const int status = Wait(Spawn({PLUMWICK_BINARY, "--data-dir", dataDir, "--fixed-dt", "0.02", "--quit-after", "0.3",
                                   "--log-level", "warn"},
                                  {display_.Env(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"}));
    EXPECT_EQ(status, 0);
    engine::Settings::Open(dataDir);
    Size stored{engine::Settings::GetInt("WindowWidth"), engine::Settings::GetInt("WindowHeight")};
    engine::Settings::Close();
    return stored;
  }

 private:
  testsupport::VirtualDisplay display_;
};

void Remember(const std::string& dataDir, Size size) {
  engine::Settings::Open(dataDir);
  engine::Settings::SetInt("WindowWidth", size.width);
  engine::Settings::SetInt("WindowHeight", size.height);
  engine::Settings::Close();
}

TEST(WindowSize, FitsTheScreenAndKeepsItsLastSize) {
  if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
  testsupport::TempDir dir;
  {
    VirtualScreen laptop("1280x800");
    Size first = laptop.Run(dir.str() + "/laptop");
    EXPECT_GT(first.width, first.height) << "landscape on a landscape screen";
    EXPECT_LE(first.width, 1280 * 0.9 + 1);
    EXPECT_LE(first.height, 800 * 0.9 + 1);
    EXPECT_GE(first.height, 800 * 0.8) << "and not much smaller";

    Remember(dir.str() + "/laptop", {600, 700});
    Size kept = laptop.Run(dir.str() + "/laptop");
    EXPECT_EQ(kept.width, 600);
    EXPECT_EQ(kept.height, 700);

    Remember(dir.str() + "/laptop", {1000, 2000});  // from a taller screen than this one
    Size shrunk = laptop.Run(dir.str() + "/laptop");
    EXPECT_LE(shrunk.height, 800 * 0.9 + 1);
    EXPECT_NEAR(static_cast<float>(shrunk.width) / shrunk.height, 0.5f, 0.01f) << "its shape kept";
  }
  {
    VirtualScreen portrait("800x1000");
    Size first = portrait.Run(dir.str() + "/portrait");
    EXPECT_LT(first.width, first.height) << "portrait on a portrait screen";
    EXPECT_LE(first.height, 1000 * 0.9 + 1);
  }
}

}  // namespace
