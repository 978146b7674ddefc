// In real time the app draws while something moves (the splash, the curtain, the home menu's
// decoration) and paces itself to 60 frames a second even with no vsync to wait for.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <regex>
#include <string>

#include "support/TestPaths.h"

namespace {

TEST(RealtimeFrames, AMovingStartIsDrawnAndPacedToSixtyASecond) {
  testsupport::TempDir dir;
  const std::string command = std::string(PLUMWICK_BINARY) + " --headless --data-dir " + dir.str() +
                              " --quit-after 3 --log-level debug 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> run(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(run);
  std::string output;
  char chunk[4096];
  while (size_t n = fread(chunk, 1, sizeof chunk, run.get())) output.append(chunk, n);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(output, m, std::regex("Frames drawn: (\\d+) in ([\\d.]+) s"))) << output;
  const int frames = std::stoi(m[1]);
  const double seconds = std::stod(m[2]);
  EXPECT_GE(frames, 20) << "the splash and the curtain move: they are drawn";
  EXPECT_LE(frames, 60 * seconds + 5) << "a loop without vsync sleeps out the rest of each frame";
}

}  // namespace
