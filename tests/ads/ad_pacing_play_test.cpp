// The pace of interstitials as a child meets it: five minutes of color by number (levels
// started, left and finished) bring at most two, and none comes straight after the
// completion panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ads/AdPacing.h"
#include "engine/core/Object.h"
#include "support/AppHarness.h"

namespace {

// The ladybug's regions, as fractions of the picture.
constexpr float kLadybug[][2] = {
    {0.5308f, 0.5454f}, {0.454f, 0.685f}, {0.6401f, 0.5454f}, {0.1069f, 0.2046f}, {0.8784f, 0.8550f},
    {0.3550f, 0.1245f}, {0.0161f, 0.2046f}, {0.7417f, 0.1597f}, {0.8462f, 0.2798f}, {0.1587f, 0.7388f},
    {0.6489f, 0.2515f}, {0.3667f, 0.6577f}, {0.2524f, 0.8394f}, {0.4858f, 0.1890f}, {0.6851f, 0.1890f},
    {0.5854f, 0.3384f}, {0.4878f, 0.4683f}, {0.6831f, 0.4683f}, {0.4585f, 0.6050f}, {0.7124f, 0.6050f},
    {0.5269f, 0.7026f}, {0.6440f, 0.7026f}};

class Child {
 public:
  testsupport::AppHarness app{{.width = 540, .height = 960, .scene = "ColorByNumber", .ads = "sim"}};
  float played = 0;

  void Play(float seconds) {
    app.Seconds(seconds);
    played += seconds;
  }
  bool Shows(const std::string& name) {
    engine::Object* object = app.Find(name);
    return object && object->activeInHierarchy();
  }
  // The child waits for the close button and closes the card.
  void CloseAnyCard() {
    if (!Shows("HouseInterstitial")) return;
    Play(3.5f);
    app.Click("HouseInterstitial/CloseAd");
    Play(1);
  }
  void OpenLadybug() {
    app.Drag(500, 158, 40, 158, 0.4f);  // the tab row slides to the Nature tab
    Play(0.5f);
    app.Click("Tab 3");
    Play(0.5f);
    app.Click("LevelListItem ladybug");
    Play(1);
    if (Shows("SelectLevelPopup")) {
      const bool again = !Shows("Continue");
      app.Click(again ? "Restart" : "Continue");
      Play(1);
      if (again) {
        app.Click("ConfirmYes");  // starting a finished picture again asks first
        Play(1);
      }
    }
    CloseAnyCard();
  }
  void Leave() {
    app.Key("Escape");
    Play(1);
    CloseAnyCard();
  }
  void Finish() {
    const auto picture = app.RectOf("picture_container");
    ASSERT_TRUE(picture);
    for (const auto& at : kLadybug) {
      app.Tap(picture->x + picture->width * at[0], picture->y + picture->height * at[1]);
      Play(0.1f);
    }
    Play(1);
  }
  int Interstitials() const {
    const auto& lines = app.logLines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("Show interstitial") != std::string::npos;
    }));
  }
};

TEST(AdPacingPlay, FiveMinutesOfColorByNumberBringAtMostTwoInterstitialsAndNoneAfterTheCompletionPanel) {
  Child child;
  child.Play(2);
  // In and out of levels, as a child tries them, for most of the five minutes.
  while (child.played < 280) {
    child.OpenLadybug();
    child.Play(15);
    child.Leave();
    child.Play(4);
  }
  EXPECT_EQ(child.Interstitials(), 1) << "one after the first minutes, then none within the gap";

  child.OpenLadybug();
  child.Finish();
  ASSERT_TRUE(child.Shows("levelCompleteUI"));
  const int before = child.Interstitials();
  // The child looks at what they made until an interstitial would be due again.
  child.Play(40);
  child.app.Click("Done");
  child.Play(1);
  EXPECT_FALSE(child.Shows("HouseInterstitial")) << "none straight after the completion panel";
  EXPECT_EQ(child.Interstitials(), before);
  EXPECT_GE(child.played, 5 * 60);

  child.OpenLadybug();
  EXPECT_EQ(child.Interstitials(), 2) << "the next level may bring one";
}

}  // namespace
