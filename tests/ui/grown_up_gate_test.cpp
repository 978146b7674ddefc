// The grown-up gate before what leaves the app, as a child and a parent meet it in the
// running app: the privacy page, "rate us" and our other games open only once the sum is
// answered; a child's quick taps, Escape and a tap beside the card open nothing and leave
// the panel behind as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "support/AppHarness.h"
#include "support/GateAnswer.h"
#include "support/TestPaths.h"
#include "ui/GrownUpGate.h"

namespace uitest {
namespace {

using Plumwick::GrownUpGate;

// No link handler on PATH: an opened link logs "No handler for link: ...", nothing starts.
class GrownUpGateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    oldPath_ = path ? path : "";
    setenv("PATH", noTools_.str().c_str(), 1);
  }
  void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }

  bool Shows(testsupport::AppHarness& app, const std::string& name) {
    engine::Object* object = app.Find(name);
    return object && object->activeInHierarchy();
  }
  static bool LinkTried(testsupport::AppHarness& app) { return app.LogContains("link: "); }

  testsupport::TempDir noTools_;
  std::string oldPath_;
};

struct Entry {
  const char* name;
  std::vector<std::string> clicks;  // from the home menu to the link's button
  const char* panel;                // stays open behind the gate
};

const Entry kEntries[] = {
    {"the privacy page", {"SettingsButton", "PrivacyPolicy"}, "OptionsPanel"},
    {"rate us", {"RateUsButton", "RateUS"}, "RateUsPanel"},
    {"another game", {"MoreGameButton", "SnapToPrev", "MoreGamePanel/GameInfo/Download[2]"}, "MoreGamePanel"},
};

TEST_F(GrownUpGateTest, ALinkOpensOnlyOnceTheSumIsAnsweredAndAChildsTapsOpenNothing) {
  for (const Entry& entry : kEntries) {
    SCOPED_TRACE(entry.name);
    testsupport::AppHarness app({.scene = "New", .seed = 3});
    app.Seconds(2);
    for (const std::string& click : entry.clicks) {
      app.Click(click);
      app.Seconds(0.8f);
    }
    ASSERT_TRUE(GrownUpGate::current());
    EXPECT_FALSE(LinkTried(app));

    // A child drums on the pad, faster than a frame: every pair is a wrong sum.
    const int answer = GrownUpGate::current()->answer();
    for (int i = 0; i < 6; ++i) {
      const int digit = (answer / 10 + 1 + i % 3) % 10;
      const auto key = app.RectOf("GrownUpGate/Digit " + std::to_string(digit));
      ASSERT_TRUE(key);
      app.QuickTap(key->x + key->width / 2, key->y + key->height / 2);
      app.Frames(1);
    }
    EXPECT_TRUE(GrownUpGate::current());
    EXPECT_FALSE(LinkTried(app)) << "a child's quick taps get nowhere";

    app.Key("Escape");
    app.Seconds(0.3f);
    EXPECT_FALSE(GrownUpGate::current());
    EXPECT_TRUE(Shows(app, entry.panel)) << "Escape closes only the gate";
    EXPECT_FALSE(LinkTried(app));

    // The grown-up: the last button again, and the sum's two digits.
    app.Click(entry.clicks.back());
    app.Seconds(0.5f);
    ASSERT_TRUE(GrownUpGate::current());
    testsupport::AnswerGate(app);
    app.Seconds(0.3f);
    EXPECT_FALSE(GrownUpGate::current());
    EXPECT_TRUE(LinkTried(app)) << "the link is opened";
  }
}

TEST_F(GrownUpGateTest, ATapBesideTheCardClosesTheGateAndTouchesNothingBehindIt) {
  testsupport::AppHarness app({.scene = "New"});
  app.Seconds(2);
  app.Click("SettingsButton");
  app.Seconds(0.8f);
  app.Click("PrivacyPolicy");
  app.Seconds(0.3f);
  ASSERT_TRUE(GrownUpGate::current());
  app.Tap(10, 10);  // where the settings button lies under the veil
  app.Seconds(0.3f);
  EXPECT_FALSE(GrownUpGate::current());
  EXPECT_TRUE(Shows(app, "OptionsPanel"));
  EXPECT_FALSE(LinkTried(app));
}

}  // namespace
}  // namespace uitest
