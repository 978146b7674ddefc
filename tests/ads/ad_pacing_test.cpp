// The pace of full-screen ads: the first minutes of a start, the gap between two
// interstitials, the quiet after a finish, play time that stops on ad cards and in the
// background, and the app-open card's once per start, never on the first.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdPacing.h"

using namespace Plumwick;
using AdPacingTest = adstest::AdsTest;

namespace {

TEST(AdPacing, InterstitialsComeAfterTheFirstMinutesAndThenOncePerGapOfPlay) {
  AdPacing pacing;
  struct Step {
    float play;  // seconds of play before the request
    bool shows;
  };
  const Step steps[] = {
      {0, false}, {AdPacing::FirstInterstitialSeconds - 1, false}, {1, true}, {1, false},
      {AdPacing::InterstitialGapSeconds - 2, false}, {1, true}, {60, false},
  };
  double at = 0;
  for (const Step& step : steps) {
    pacing.Tick(step.play, false, false);
    at += step.play;
    const bool shows = pacing.TakeInterstitial();
    if (shows) pacing.InterstitialShown();
    EXPECT_EQ(shows, step.shows) << "at " << at << " s of play";
  }
}

TEST(AdPacing, AdCardsAndTheBackgroundAreNoPlay) {
  AdPacing pacing;
  pacing.Tick(1000, true, false);
  pacing.Tick(1000, false, true);
  EXPECT_EQ(pacing.playSeconds(), 0);
  EXPECT_FALSE(pacing.TakeInterstitial());
}

TEST(AdPacing, AFinishHoldsBackTheNextRequestAndAnyThatComeSoonAfter) {
  AdPacing pacing;
  pacing.Tick(1000, false, false);
  pacing.Finished();
  pacing.Tick(AdPacing::QuietAfterFinishSeconds + 100, false, false);
  EXPECT_FALSE(pacing.TakeInterstitial()) << "the request right after the finish, however late";
  EXPECT_TRUE(pacing.TakeInterstitial());

  pacing.Finished();
  EXPECT_FALSE(pacing.TakeInterstitial());
  pacing.Tick(AdPacing::QuietAfterFinishSeconds - 1, false, false);
  EXPECT_FALSE(pacing.TakeInterstitial()) << "still soon after the finish";
  pacing.Tick(1, false, false);
  EXPECT_TRUE(pacing.TakeInterstitial());
}

TEST(AdPacing, TheAppOpenCardComesOncePerStartAndNeverOnTheFirst) {
  AdPacing first;
  first.SetFirstStart(true);
  EXPECT_FALSE(first.AppOpenAllowed());
  AdPacing later;
  EXPECT_TRUE(later.AppOpenAllowed());
  later.AppOpenShown();
  EXPECT_FALSE(later.AppOpenAllowed());
}

// Through the ad manager: the first start (no first-run reset yet) shows no app-open card,
// even back from the background; a later start shows one, once.
TEST_F(AdPacingTest, TheAdManagerShowsNoAppOpenCardOnTheFirstStartAndOneOnALaterStart) {
  engine::Settings::DeleteKey(SettingsKeys::NewUpdate);
  AdManager& ads = Start();
  EXPECT_FALSE(ads.IsAppOpenAdAvailable());
  network->SendAppState(AppState::Foreground);
  Frame();
  Frame();
  EXPECT_FALSE(ads.isShowingAppOpenAd);
  EXPECT_EQ(network->Latest(AdFormat::AppOpen)->shows, 0);
}

TEST_F(AdPacingTest, ALaterStartShowsOneAppOpenCardOnly) {
  AdManager& ads = Start();
  ads.ShowAppOpenAd();
  Frame();
  ASSERT_TRUE(ads.isShowingAppOpenAd);
  network->Close(AdFormat::AppOpen);
  Frame();
  network->SendAppState(AppState::Foreground);
  Frame();
  Frame();
  EXPECT_FALSE(ads.isShowingAppOpenAd) << "one greeting per start";
}

TEST_F(AdPacingTest, AnEarnedRewardHoldsBackTheNextInterstitial) {
  AdManager& ads = Start();
  ads.RequestAll();
  Frame();
  PastTheStart(ads);
  ads.RewardAction = [] {};
  ads.WatchAd();
  Frame();
  network->Report(network->Latest(AdFormat::Rewarded)->events.earnedReward);
  network->Close(AdFormat::Rewarded);
  Frame();
  Frame();
  ads.ShowInterstitial();
  EXPECT_FALSE(ads.InterstitialOpen);
  ads.pacing.Tick(AdPacing::QuietAfterFinishSeconds, false, false);
  ads.ShowInterstitial();
  EXPECT_TRUE(ads.InterstitialOpen);
}

}  // namespace
