// Which links may leave the app, and that the desktop opener hands a link over as one
// argument without any shell reading it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "platform/DesktopLinkOpener.h"
#include "platform/LinkOpener.h"
#include "platform/LinkPolicy.h"
#include "platform/RecordingLinkOpener.h"
#include "support/TestPaths.h"
#include "PlatformFiles.h"

using namespace Plumwick;
namespace fs = std::filesystem;

using namespace platformtest;

// Runs LinkPolicy, the installable LinkOpener and DesktopLinkOpener against temporary folders. The
// policy decides first. Only a link it accepts goes on to the launcher, a separate program played
// here by small shell scripts that leave a file behind as proof of having run. Since the launcher
// works apart from the test, the tests wait before they look for that file. Failures show up as a
// false result, and where no handler exists also as a log line caught by LogLines.
TEST(LinkPolicyTest, AllowsOnlyTheSchemesAndPagesTheAppUses) {
  testsupport::TempDir dir;
  // The space in the folder name makes the encoding matter: the page is listed as a plain path,
  // while its link must spell the space as %20.
  const fs::path page = dir.path() / "privacy dir" / "privacy.html";
  WriteFile(page, "<html></html>");
  // The file really exists, so its refusal cannot come from a missing file, only from its not
  // being a listed page.
  WriteFile(dir.path() / "secret.txt", "x");
  LinkPolicy policy({page.string()});
  struct Case { std::string link; bool allowed; };
  // File links are judged by the page they finally reach. The detour through ".." is accepted when
  // it ends at the listed page and refused when it ends at secret.txt. An escape cut short (%2), a
  // relative path, a space or a line break also means refusal.
  const Case cases[] = {
      {"https://plumwick.art/games", true},
      {"market://details?id=art.plumwick.kids", true},
      {LinkPolicy::FileLink(page.string()), true},
      {"file://" + (dir.path() / "privacy%20dir/../privacy%20dir/privacy.html").string(), true},
      {"file://" + (dir.path() / "privacy%20dir/../secret.txt").string(), false},
      {"file://" + (dir.path() / "secret.txt").string(), false},
      {"file://relative/privacy.html", false},
      {"file://" + (dir.path() / "privacy%2").string(), false},
      {"http://plumwick.art", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://a.b/ x", false},
      {"https://a.b/\nx", false},
      {"--help", false},
      {"", false},
  };
  for (auto& c : cases) EXPECT_EQ(policy.Allows(c.link), c.allowed) << c.link;
}

TEST(LinkPolicyTest, FileLinkEncodesWhatAUrlCannotHold) {
  EXPECT_EQ(LinkPolicy::FileLink("/a b/c%d/privacy.html"), "file:///a%20b/c%25d/privacy.html");
}

TEST(LinkOpenerTest, NullOpenerLogsNoHandler) {
  LogLines log;
  // With nothing installed, Current() still gives an opener that can be called; it reports false
  // and logs the link.
  LinkOpener::SetCurrent(nullptr);
  EXPECT_FALSE(LinkOpener::Current().Open("https://plumwick.art"));
  EXPECT_TRUE(log.Has("No handler for link: https://plumwick.art"));
}

TEST(LinkOpenerTest, RecordingOpenerIsTheCurrentOneOnceInstalled) {
  RecordingLinkOpener recorder;
  LinkOpener::SetCurrent(&recorder);
  LinkOpener::Current().Open("market://details?id=x");
  // The recorder is installed by address and ends with this test, so it is taken out before it
  // goes.
  LinkOpener::SetCurrent(nullptr);
  EXPECT_EQ(recorder.opened, std::vector<std::string>{"market://details?id=x"});
}

TEST(DesktopLinkOpenerTest, MissingLauncherIsLoggedNotFatal) {
  LogLines log;
  DesktopLinkOpener opener(LinkPolicy(), "plumwick-no-such-launcher");
  EXPECT_FALSE(opener.Open("market://details?id=art.plumwick.kids"));
  EXPECT_TRUE(log.Has("No handler for link: market://details?id=art.plumwick.kids"));
}

TEST(DesktopLinkOpenerTest, RefusedLinkNeverReachesTheLauncher) {
  testsupport::TempDir dir;
  const fs::path marker = dir.path() / "ran";
  const fs::path launcher = dir.path() / "launcher";
  WriteFile(launcher, "#!/bin/sh\ntouch '" + marker.string() + "'\n");
  fs::permissions(launcher, fs::perms::owner_all);
  // This policy lists no pages, so even a file link to an existing file is refused.
  DesktopLinkOpener opener(LinkPolicy(), launcher.string());
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  EXPECT_FALSE(opener.Open("http://plumwick.art"));
  // A launcher started by mistake would run beside the test; without this pause the marker could
  // be missing merely because it was looked for too early.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(marker));
}

TEST(DesktopLinkOpenerTest, LinkArrivesAsOneUninterpretedArgument) {
  testsupport::TempDir dir;
  const fs::path out = dir.path() / "args";
  const fs::path launcher = dir.path() / "launcher";
  // Writes its argument count and first argument; a link read by a shell would run touch.
  WriteFile(launcher, "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > '" + out.string() + ".tmp'\nmv '" +
                          out.string() + ".tmp' '" + out.string() + "'\n");
  fs::permissions(launcher, fs::perms::owner_all);
  const fs::path pwned = dir.path() / "pwned";
  // The policy refuses spaces, so ${IFS} stands in their place: a shell would expand it to a
  // separator and run touch, creating the second file.
  const std::string link = "https://plumwick.art/a;touch${IFS}" + pwned.string() + "&b=$(touch${IFS}" +
                           pwned.string() + ")|`id`";
  DesktopLinkOpener opener(LinkPolicy(), launcher.string());
  ASSERT_TRUE(opener.Open(link));
  // Waits at most 200 x 10 ms = 2 s. The script moves its finished output into place, so once the
  // file exists it is complete.
  for (int i = 0; i < 200 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ReadFile(out), "1\n" + link);
  EXPECT_FALSE(fs::exists(pwned));
}
