// Faults a new user meets at the start: each stops the run at once with status 2 and one
// line saying what is wrong, before the data folder is touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/App.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Runs the app in-process through App::Main with arguments like a command line's, and judges it by
// its status, its stderr and the files it leaves. The first test adds one bad argument set at a
// time to the same good base and expects a refusal. The second gives a valid selection and expects
// a picture, so refusing every selection would not pass.
TEST(StartupFaults, StopAtOnceWithOneLineAndTouchNothing) {
  testsupport::TempDir root;
  const std::string data = root.str() + "/data";
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* says;
  };
  // Two rows pass root itself: it exists but is empty, so it stands for an assets folder without
  // content and for a folder given where a file is expected.
  const Case cases[] = {
      {"a full picture past the list", {"--select", "full:999", "--scene", "Coloring"}, "--select full:999 names no picture"},
      {"a glow picture past the list", {"--select", "glow:5000"}, "--select glow:5000 names no picture"},
      {"a missing assets folder", {"--assets", root.str() + "/nowhere"}, "the assets folder"},
      {"an assets folder without the content", {"--assets", root.str()}, "is missing or unreadable"},
      {"a screenshot into a missing folder", {"--screenshot", root.str() + "/missing/shot.png"}, "--screenshot cannot write"},
      {"a screenshot that names a folder", {"--screenshot", root.str()}, "is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built afresh for each case, so one case's bad arguments don't reach the next.
    std::vector<std::string> args = {"--headless", "--data-dir", data, "--assets", testsupport::AssetsDir().string(),
                                     "--fixed-dt", "0.02", "--quit-after", "1"};
    args.insert(args.end(), c.args.begin(), c.args.end());  // a later --assets wins
    ::testing::internal::CaptureStderr();
    const int status = Plumwick::App::Main(args);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    // Newlines are counted, so a message without its line end fails just as a second line does.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    // The test never makes this folder, so only a run can have. The cases share it: once made, it
    // fails the later ones too.
    EXPECT_FALSE(fs::exists(data)) << "the data folder was made";
  }
}

TEST(StartupFaults, AGoodSelectionStillOpensItsPicture) {
  testsupport::TempDir root;
  const std::string shot = root.str() + "/shot.png";
  // The screenshot goes straight into root, which exists, unlike the missing subfolder in the
  // table above.
  const int status = Plumwick::App::Main({"--headless", "--data-dir", root.str() + "/data", "--assets",
                                          testsupport::AssetsDir().string(), "--fixed-dt", "0.02", "--quit-after",
                                          "1", "--select", "full:2", "--scene", "Coloring", "--screenshot", shot});
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(fs::exists(shot));
}

}  // namespace
