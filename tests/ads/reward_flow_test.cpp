// The reward buttons, the armed reward panel and the interstitial caller, with and without
// an ad manager.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdPanel.h"
#include "ads/Adcaller.h"
#include "ads/RewardAdButton.h"
#include "common/CoinManager.h"
#include "engine/ui/Button.h"

using namespace Plumwick;
using RewardFlowTest = adstest::AdsTest;

namespace {

// One reward button as data: the handler to press as a pointer to member, the static counter that
// shows its effect, and the amount a single watched video adds. Both rewards can then run through
// the same loop, with the name marking which row failed.
struct RewardCase {
  const char* name;
  void (RewardAdButton::*press)();
  int (*count)();
  int gain;
};
const RewardCase kRewards[] = {
    {"RewardCoins", &RewardAdButton::RewardCoins, &CoinManager::CoinCount, 60},
    {"RewardHint", &RewardAdButton::RewardHint, &CoinManager::HintCount, 1},
};

// The counter is read before the press because the reward is checked as a difference, coins by 60
// and hints by 1. The frame after the press comes before the video is expected open, and the
// reward is reported before the close.
TEST_F(RewardFlowTest, AWatchedVideoGrantsItsRewardOnceAndStoresIt) {
  AdManager& ads = Start();
  auto* button = engine::Object::Create("RewardButton")->AddComponent<RewardAdButton>();
  for (const RewardCase& c : kRewards) {
    SCOPED_TRACE(c.name);
    const int before = c.count();
    (button->*c.press)();
    Frame();
    ASSERT_TRUE(ads.rewardBasedVideoOpen);
    network->EarnReward();
    network->Close(AdFormat::Rewarded);
    Seconds(0.2f);
    EXPECT_EQ(c.count(), before + c.gain);
    engine::Settings::Close();  // what a restart would read
    engine::Settings::Open(dir.str());
    // The same total is expected after the reopen, so a grant that was lost and one that was added
    // twice would both fail.
    EXPECT_EQ(c.count(), before + c.gain);
  }
}

// Start() is left out on purpose. The six seconds leave time for a late grant or a loading panel
// to turn up.
TEST_F(RewardFlowTest, WithoutAnAdManagerTheRewardButtonsDoNothing) {
  auto* button = engine::Object::Create("RewardButton")->AddComponent<RewardAdButton>();
  for (const RewardCase& c : kRewards) {
    const int before = c.count();
    (button->*c.press)();
    Seconds(6);
    EXPECT_EQ(c.count(), before) << c.name;
  }
  EXPECT_FALSE(engine::Object::FindGlobal("LoadingPanel"));
}

// One WatchAdd call arms one click: that click hides the panel, and the callback runs once after
// the video closes.
TEST_F(RewardFlowTest, TheRewardPanelWorksOnceEachTimeItIsArmed) {
  AdManager& ads = Start();
  engine::Object* panelObject = engine::Object::Create("AdPanel");
  auto* panel = panelObject->AddComponent<AdPanel>();
  panel->buttonAds = engine::Object::Create("buttonAds", panelObject)->AddComponent<engine::ui::Button>();
  int rewards = 0;
  panel->WatchAdd([&rewards] { ++rewards; });
  panel->buttonAds->onClick.Invoke();
  EXPECT_FALSE(panelObject->activeSelf());
  Frame();
  network->EarnReward();
  network->Close(AdFormat::Rewarded);
  Frame();
  EXPECT_EQ(rewards, 1);

  // Shown again without being armed: the button does nothing.
  panelObject->SetActive(true);
  panel->buttonAds->onClick.Invoke();
  Frame();
  EXPECT_TRUE(panelObject->activeSelf());
  EXPECT_FALSE(ads.rewardBasedVideoOpen);
  EXPECT_FALSE(Shown(ads.LoadingPanel));
}

// PastTheStart comes first because pacing refuses interstitials during the first minutes of play.
// The frame between the two calls lets the request made by the first one fill.
TEST_F(RewardFlowTest, TheAdCallerShowsAReadyInterstitial) {
  AdManager& ads = Start();
  PastTheStart(ads);
  auto* caller = engine::Object::Create("Adcaller")->AddComponent<Adcaller>();
  caller->CallInterstitial();  // none ready yet: requested
  EXPECT_FALSE(ads.InterstitialOpen);
  Frame();
  caller->CallInterstitial();
  EXPECT_TRUE(ads.InterstitialOpen);
}

}  // namespace
