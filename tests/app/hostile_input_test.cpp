// Hostile command lines and scripts as a tester meets them: the run ends at once with status
// 2 and a line naming what would do, instead of hanging (NaN passed every range check, a step
// of 1e-30 never reached the end) or finishing before the script ran (frames 1e30).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "engine/io/Files.h"
#include "support/TestPaths.h"

namespace {

TEST(HostileInput, NumbersThatCannotEndARunStopItBeforeItStarts) {
  testsupport::TempDir dir;
  const std::vector<std::string> run = {"--headless", "--assets", testsupport::AssetsDir().string(), "--data-dir",
                                       dir.str() + "/data", "--quit-after", "5"};
  struct Case { std::vector<std::string> args; std::string script; std::string says; };
  const Case cases[] = {
      {{"--fixed-dt", "nan"}, "", "--fixed-dt wants seconds per frame, a number from 0.0001 to 1"},
      {{"--fixed-dt", "1e-30"}, "", "--fixed-dt wants seconds per frame, a number from 0.0001 to 1"},
      {{"--quit-after", "nan"}, "", "--quit-after wants seconds, a number from 0 to 1000000"},
      {{"--window", "1x1"}, "", "--window wants WIDTHxHEIGHT, each a whole number from 64 to 16384"},
      {{"--fixed-dt", "0.02"}, "wait 0.5\nframes 1e30\n", "script:2: frames: bad argument '1e30'"},
      {{"--fixed-dt", "0.02"}, "frames nan\n", "script:1: frames: bad argument 'nan'"},
      {{"--fixed-dt", "0.02"}, "click " + std::string(1 << 20, 'x') + "\n", "script:1: the line is longer than 4096"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = run;
    args.insert(args.end(), c.args.begin(), c.args.end());
    if (!c.script.empty()) {
      ASSERT_TRUE(engine::Files::WriteAllText(dir.str() + "/hostile.script", c.script));
      args.insert(args.end(), {"--script", dir.str() + "/hostile.script"});
    }
    testing::internal::CaptureStderr();
    const int status = Plumwick::App::Main(args);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2) << c.says;
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
  }
}

}  // namespace
