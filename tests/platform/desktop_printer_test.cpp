// The desktop printer: `lp` gets the page as separate arguments (one copy, fitted to the
// paper), the job runs while the caller goes on, and every way it can fail comes back with
// `lp`'s own reason; the page file is gone once `lp` is done with it. The launcher keeps a
// program's output for this when asked, without ever blocking on a talkative program.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/DesktopPrinter.h"
#include "platform/ProgramLauncher.h"
#include "support/TestPaths.h"
#include "PlatformFiles.h"

using namespace Plumwick;
using namespace platformtest;

namespace {

fs::path Script(const testsupport::TempDir& dir, const std::string& name, const std::string& body) {
  const fs::path path = dir.path() / name;
  WriteFile(path, "#!/bin/sh\n" + body);
  fs::permissions(path, fs::perms::owner_all);
  return path;
}

TEST(ProgramLauncherRun, KeepsWhatAProgramWroteWhenAsked) {
  testsupport::TempDir dir;
  std::string said;
  EXPECT_EQ(ProgramLauncher::Run({Script(dir, "talk", "echo out; echo err >&2; exit 3").string()},
                                 ProgramLauncher::RunLimit, nullptr, &said),
            3);
  EXPECT_EQ(said, "out\nerr\n");
  // Far more than a pipe holds: the program still ends, and what is kept stops at the limit.
  EXPECT_EQ(ProgramLauncher::Run({Script(dir, "flood", "head -c 300000 /dev/zero | tr '\\0' x").string()},
                                 ProgramLauncher::RunLimit, nullptr, &said),
            0);
  EXPECT_EQ(said, std::string(ProgramLauncher::OutputLimit, 'x'));
}

TEST(DesktopPrinterTest, ThePageGoesToLpAsOneFittedCopy) {
  const DesktopPrinter printer("/usr/bin/lp");
  EXPECT_EQ(printer.Command("/cache/print/a page; $(rm -rf ~).pdf", "Plumwick Art"),
            (std::vector<std::string>{"/usr/bin/lp", "-t", "Plumwick Art", "-n", "1", "-o", "fit-to-page",
                                      "/cache/print/a page; $(rm -rf ~).pdf"}));
}

struct OutcomeCase {
  const char* name;
  std::string body;  // of the fake lp; empty: no lp at all
  bool sent;
  std::string reason;
};

TEST(DesktopPrinterTest, EachOutcomeComesBackOnPollWithLpsReasonAndThePageIsRemoved) {
  const OutcomeCase cases[] = {
      {"queued", "echo 'request id is PDF-1 (1 file(s))'", true, ""},
      {"no printer", "echo 'lp: Error - No default destination.' >&2; exit 1", false,
       " exited with status 1: lp: Error - No default destination."},
      {"no lp", "", false, " is not installed"},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    const fs::path lp = c.body.empty() ? dir.path() / "lp" : Script(dir, "lp", c.body);
    const fs::path page = dir.path() / "page.pdf";
    WriteFile(page, "%PDF-1.4\n");
    DesktopPrinter printer(lp.string());
    std::optional<PrintOutcome> outcome;
    printer.Print(page.string(), "Plumwick Art", [&](const PrintOutcome& o) { outcome = o; });
    EXPECT_FALSE(outcome) << "told on Poll, on the caller's thread, never from the job's";
    for (int i = 0; i < 500 && printer.Poll(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->sent, c.sent);
    EXPECT_EQ(outcome->reason, c.reason.empty() ? "" : lp.string() + c.reason);
    EXPECT_FALSE(fs::exists(page));
  }
}

// A print service that takes its time never holds the caller, and a printer that goes away
// (the screen was left) neither stops the job nor waits for it.
TEST(DesktopPrinterTest, ASlowJobHoldsNobodyAndOutlivesItsPrinter) {
  testsupport::TempDir dir;
  const fs::path done = dir.path() / "done";
  const fs::path lp = Script(dir, "lp", "sleep 1; touch " + done.string());
  const fs::path page = dir.path() / "page.pdf";
  WriteFile(page, "%PDF-1.4\n");
  const auto started = std::chrono::steady_clock::now();
  {
    DesktopPrinter printer(lp.string());
    printer.Print(page.string(), "Plumwick Art", nullptr);
    EXPECT_TRUE(printer.Poll()) << "still out";
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(900));
  for (int i = 0; i < 500 && !fs::exists(done); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(done)) << "the job ran to its end";
}

}  // namespace
