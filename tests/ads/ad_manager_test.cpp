// The ad manager over the recording network: set-up, first requests, interstitials, the
// rewarded flow with its 5 s wait and retry panel, the reward run once, the app-open ad's
// expiry and stacking rules, and events arriving from another thread.
#include <thread>

#include "AdsFixture.h"
#include "common/SettingsKeys.h"
#include "engine/render/Screen.h"
#include "engine/settings/Settings.h"

using namespace Plumwick;
using Answer = RecordingAdNetwork::Answer;
using AdManagerTest = adstest::AdsTest;

namespace {

// The home menu's room for the banner, in screen pixels (-1: never written).
float BannerRoom() { return engine::Settings::GetFloat(SettingsKeys::BannerHeight, -1); }

// Start() has already run LoadAd and one frame, so the test only reads what the network recorded.
// The whole call list is compared at once, which makes the order part of the check: both consents
// come before RequestConfiguration, and that before the two initializations. An extra or moved
// call fails it.
TEST_F(AdManagerTest, SetUpAsksForConsentlessChildDirectedAdsAndLetsTheAdaptersStart) {
  AdManager& ads = Start();
  const std::vector<std::string> expected = {"FirstAdapterConsent false", "SecondAdapterConsent false ageRestricted true",
                                             "RequestConfiguration", "Initialize", "InitializeSecondAdapter"};
  EXPECT_EQ(network->calls, expected);
  EXPECT_TRUE(network->configuration.tagForChildDirectedTreatment);
  EXPECT_FALSE(network->configuration.sameAppKeyEnabled);
  EXPECT_TRUE(Logged("Initialization complete."));
  ASSERT_NE(network->Latest(AdFormat::AppOpen), nullptr) << "an app-open ad is loaded at once";
  EXPECT_TRUE(ads.IsAppOpenAdAvailable());
  EXPECT_TRUE(network->appStateListener);
}

// Installs the ads by hand instead of through Start(), because both switches must be set before
// LoadAd: Start() would have loaded an app-open ad already. With app-open ads disabled the manager
// also leaves the app-state listener unregistered.
TEST_F(AdManagerTest, TestAdsUseTheNetworksTestUnitsAndDisabledAppOpenLoadsNone) {
  InstallAds(network, true);
  AdManager& ads = *AdManager::instance;
  ads.TestAds = true;
  ads.DisableAdOpen = true;
  ads.LoadAd();
  ads.RequestAll();
  Frame();
  EXPECT_EQ(network->Latest(AdFormat::Banner)->unitId, "test-banner");
  EXPECT_EQ(network->Latest(AdFormat::Interstitial)->unitId, "test-interstitial");
  EXPECT_EQ(network->Latest(AdFormat::Rewarded)->unitId, "test-rewarded");
  EXPECT_EQ(network->Created(AdFormat::AppOpen), 0);
  EXPECT_FALSE(network->appStateListener);
}

TEST_F(AdManagerTest, RequestAllAsksOnceOnTheMainThreadForBannerInterstitialAndRewarded) {
  AdManager& ads = Start();
  ads.RequestAll();
  EXPECT_EQ(network->Created(AdFormat::Banner), 0) << "handed to the main-thread executor, not run at once";
  Frame();
  std::vector<AdFormat> order;
  // Start() has already made an app-open ad, so it is left out before the order of the other three
  // is compared.
  for (auto* ad : network->ads)
    if (ad->format != AdFormat::AppOpen) order.push_back(ad->format);
  EXPECT_EQ(order, (std::vector<AdFormat>{AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}));
  EXPECT_TRUE(Logged("Request All."));
  // The fallback of -1 stands for a key that was never written, so reading 0 proves that the
  // request itself stored an empty room.
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat(SettingsKeys::BannerHeight, -1), 0) << "no room before the banner loads";

  // A second call takes the "isRequested." path. The counts are read after a frame, so a request
  // merely handed over to the executor would show up in them too.
  ads.RequestAll();
  Frame();
  EXPECT_TRUE(Logged("isRequested."));
  EXPECT_EQ(network->Created(AdFormat::Banner), 1);
  EXPECT_EQ(network->Created(AdFormat::Interstitial), 1);
  EXPECT_EQ(network->Created(AdFormat::Rewarded), 1);
}

TEST_F(AdManagerTest, BannerShowsAndHidesOnlyOnceLoaded) {
  network->answers[AdFormat::Banner] = Answer::Fail;
  AdManager& ads = Start();
  ads.RequestBanner();
  Frame();
  // Both flags down means the load has ended in failure. With isLoading still up, the checks below
  // would describe a banner that is merely pending.
  EXPECT_FALSE(ads.BannerIsLoaded || ads.isLoading);
  ads.ShowBanner();
  EXPECT_FALSE(Logged("Banner is Showen"));
  EXPECT_EQ(BannerRoom(), 0) << "a failed banner takes no room";

  network->answers[AdFormat::Banner] = Answer::Fill;
  ads.LoadBanner();
  Frame();
  ASSERT_TRUE(ads.BannerIsLoaded);
  // The expected height is asked of the network for the current screen width, so the test holds at
  // whatever size the screen has.
  const float height = network->AdaptiveBannerHeight(engine::Screen::width());
  EXPECT_FLOAT_EQ(BannerRoom(), height) << "a loaded banner shows itself";
  ads.ShowBanner();
  EXPECT_TRUE(network->Latest(AdFormat::Banner)->visible);
  ads.HideBanner();
  EXPECT_EQ(BannerRoom(), 0) << "a hidden banner takes no room";
  ads.ShowBanner();
  EXPECT_FLOAT_EQ(BannerRoom(), height);
  ads.HideBanner();
  EXPECT_FALSE(network->Latest(AdFormat::Banner)->visible);
  EXPECT_TRUE(Logged("Banner is Showen") && Logged("Banner is Hiden"));
  ads.LoadBanner();
  // The two are the failed banner and the one that filled; the LoadBanner call just above added
  // none.
  EXPECT_EQ(network->Created(AdFormat::Banner), 2) << "a loaded banner is not requested again";
}

TEST_F(AdManagerTest, ABannerFreeScreenKeepsTheBannerAwayWhileItLives) {
  AdManager& ads = Start();
  engine::Object* screen = engine::Object::Create("Fireworks");
  // A bare Component will do as the screen, since the test depends on its lifetime and on nothing
  // it does.
  ads.bannerFreeScreen = screen->AddComponent<engine::Component>();
  ads.RequestBanner();  // loads while the screen is up
  Frame();
  Frame();
  ASSERT_TRUE(ads.BannerIsLoaded);
  ads.ShowBanner();
  Frame();
  EXPECT_FALSE(network->Latest(AdFormat::Banner)->visible) << "hidden at once";
  EXPECT_EQ(BannerRoom(), 0);
  // Nothing calls ShowBanner after this, so the manager has to notice by itself, within two
  // frames, that the screen is gone and bring the banner back.
  engine::Object::Destroy(screen);
  Frame();
  Frame();
  EXPECT_TRUE(network->Latest(AdFormat::Banner)->visible) << "back once the screen is gone";
  EXPECT_GT(BannerRoom(), 0);
}

TEST_F(AdManagerTest, AnInterstitialThatIsNotReadyShowsNothingAndIsRequested) {
  // Held loads stay unanswered until FinishLoads, which gives the test a stretch where an
  // interstitial is requested but not ready.
  network->delayLoads = true;
  AdManager& ads = Start();
  // This comes before PastTheStart, so the count of 1 below also shows that a missing interstitial
  // is requested during the first minutes, when none would be shown yet.
  ads.ShowInterstitial();
  ASSERT_EQ(network->Created(AdFormat::Interstitial), 1);
  EXPECT_EQ(network->Latest(AdFormat::Interstitial)->shows, 0);
  EXPECT_FALSE(ads.InterstitialOpen);

  network->FinishLoads();
  Frame();
  // Without this the pacing would still hold interstitials back, and the loaded ad would not open.
  PastTheStart(ads);
  ads.ShowInterstitial();
  EXPECT_TRUE(ads.InterstitialOpen);
  EXPECT_EQ(network->Latest(AdFormat::Interstitial)->shows, 1);
  EXPECT_TRUE(Logged("Show interstitial"));

  network->Close(AdFormat::Interstitial);
  Frame();
  EXPECT_FALSE(ads.InterstitialOpen);
  EXPECT_EQ(network->Created(AdFormat::Interstitial), 2) << "the next one is requested on close";
}

TEST_F(AdManagerTest, TheBlockingPanelCoversAnInterstitialUntilItOpens) {
  // Showing an ad no longer reports its opening, so the time between show and opening lasts until
  // the test reports the event itself.
  network->presentOnShow = false;
  AdManager& ads = Start();
  PastTheStart(ads);
  ads.ShowInterstitialWithLoading();  // none ready: nothing blocks, one is requested
  EXPECT_FALSE(Shown(ads.BlockPanel));
  EXPECT_FALSE(ads.InterstitialOpen);
  // Delivers the interstitial that the first call requested; the second call then has one to show
  // and puts the panel up.
  Frame();
  ads.ShowInterstitialWithLoading();
  EXPECT_TRUE(Shown(ads.BlockPanel));
  EXPECT_TRUE(Logged("Show interstitial"));
  network->Report(network->Latest(AdFormat::Interstitial)->events.opening);
  Frame();
  EXPECT_FALSE(Shown(ads.BlockPanel));
  EXPECT_TRUE(ads.InterstitialOpen);
}

TEST_F(AdManagerTest, WatchAdShowsAReadyRewardedAdAtOnceAndRunsTheRewardOnceAtTheEndOfTheFrame) {
  AdManager& ads = Start();
  ads.RequestRewardBasedVideo();
  Frame();
  int rewards = 0;
  ads.RewardAction = [&rewards] { ++rewards; };
  ads.WatchAd();
  EXPECT_TRUE(ads.rewardBasedVideoOpen);
  EXPECT_EQ(network->Latest(AdFormat::Rewarded)->shows, 1);
  Frame();
  EXPECT_FALSE(Shown(ads.LoadingPanel)) << "the panels go when the ad opens";

  // Reward and close both arrive before the next frame, as they can when an ad ends. The reward
  // must outlast the close and still run exactly once.
  network->EarnReward();
  network->Close(AdFormat::Rewarded);
  EXPECT_EQ(rewards, 0) << "never run from the network's event itself";
  Frame();
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(ads.RewardAction) << "the reward is forgotten once it ran";

  // The next ad is closed early: nothing is granted.
  ads.WatchAd();
  Frame();
  // Stops the test here if no second ad opened, since closing an ad that was never up would prove
  // nothing.
  ASSERT_TRUE(ads.rewardBasedVideoOpen);
  network->Close(AdFormat::Rewarded);
  Seconds(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(ads.rewardBasedVideoOpen);
}

TEST_F(AdManagerTest, WatchAdWaitsAtMostFiveSecondsOfFrameTimeThenShowsTheRetryPanel) {
  // No answer comes at all, neither fill nor failure, so the time limit alone can end the wait.
  network->answers[AdFormat::Rewarded] = Answer::Never;
  AdManager& ads = Start();
  ads.RewardAction = [] { FAIL() << "no ad, no reward"; };
  ads.WatchAd();
  EXPECT_TRUE(Shown(ads.LoadingPanel) && Shown(ads.LoadingIcon));
  // At 0.02 s a frame this is 245 frames, just short of the 250 that make 5 s. The next 10 frames
  // bring it to 5.1 s, so the limit is pinned between the two.
  Seconds(4.9f);
  EXPECT_FALSE(Shown(ads.RetryPanel));
  Seconds(0.2f);
  EXPECT_TRUE(Shown(ads.RetryPanel));
  EXPECT_FALSE(Shown(ads.LoadingIcon));
  ads.CloseLoadingPanel();
  EXPECT_FALSE(Shown(ads.LoadingPanel) || Shown(ads.RetryPanel));
}

TEST_F(AdManagerTest, ARewardedAdThatLoadsDuringTheWaitIsShownAndOneThatFailsEndsIt) {
  network->delayLoads = true;
  AdManager& ads = Start();
  ads.WatchAd();
  Seconds(2);
  network->FinishLoads();
  Seconds(0.1f);
  EXPECT_TRUE(ads.rewardBasedVideoOpen);
  network->Close(AdFormat::Rewarded);
  Frame();

  network->answers[AdFormat::Rewarded] = Answer::Fail;
  ads.WatchAd();
  Seconds(0.5f);
  network->FinishLoads();
  Seconds(0.1f);
  // Only 0.6 s (25 + 5 frames) have passed since WatchAd, far from the 5 s limit, so it is the
  // failure that brought the panel up.
  EXPECT_TRUE(Shown(ads.RetryPanel)) << "a failed load ends the wait early";
}

// The first check finds nothing and starts a load, which the frame completes. The second finds the
// ad ready, so the count stays at 1.
TEST_F(AdManagerTest, CheckRewardBasedVideoSaysWhetherOneIsReadyAndAsksForOneIfNot) {
  AdManager& ads = Start();
  EXPECT_FALSE(ads.CheckRewardBasedVideo());
  EXPECT_TRUE(ads.VideoisLoading);
  Frame();
  EXPECT_TRUE(ads.CheckRewardBasedVideo());
  EXPECT_EQ(network->Created(AdFormat::Rewarded), 1);
}

TEST_F(AdManagerTest, ClosingTheLoadingPanelGivesUpTheWait) {
  network->delayLoads = true;
  AdManager& ads = Start();
  ads.WatchAd();
  Seconds(1);
  ads.CloseLoadingPanel();
  network->FinishLoads();
  // Six seconds outlast the 5 s limit even when counted from the closing. A wait that was hidden
  // but still running would have shown the ad or the retry panel by now.
  Seconds(6);
  EXPECT_FALSE(ads.rewardBasedVideoOpen) << "no ad pops up after the child closed the panel";
  EXPECT_FALSE(Shown(ads.RetryPanel));
}

// The manager reads its time from the fixture's clock, so moving that ages the ad without running
// frames. The two steps put its age at 3 h 59 min and then 4 h 1 min, one minute either side of
// the limit.
TEST_F(AdManagerTest, AnAppOpenAdOlderThanFourHoursIsNotShown) {
  AdManager& ads = Start();
  clock += std::chrono::hours(3) + std::chrono::minutes(59);
  EXPECT_TRUE(ads.IsAppOpenAdAvailable());
  clock += std::chrono::minutes(2);
  EXPECT_FALSE(ads.IsAppOpenAdAvailable());
  ads.ShowAppOpenAd();
  EXPECT_EQ(network->Latest(AdFormat::AppOpen)->shows, 0);
}

TEST_F(AdManagerTest, NoAppOpenAdOverAnotherFullScreenAd) {
  AdManager& ads = Start();
  ads.RequestAll();
  Frame();
  // The pacing would otherwise refuse the interstitial, and there would be no ad on screen for the
  // app-open ad to stay away from.
  PastTheStart(ads);
  ads.ShowInterstitial();
  ads.ShowAppOpenAd();
  EXPECT_EQ(network->Latest(AdFormat::AppOpen)->shows, 0) << "not over an interstitial";
  network->Close(AdFormat::Interstitial);
  // Close events are handled in a frame, so this one is needed to clear the interstitial's open
  // state before the next pairing is tried.
  Frame();

  ads.WatchAd();
  ads.ShowAppOpenAd();
  EXPECT_EQ(network->Latest(AdFormat::AppOpen)->shows, 0) << "not over a rewarded ad";
  network->Close(AdFormat::Rewarded);
  Frame();

  ads.ShowAppOpenAd();
  Frame();
  EXPECT_TRUE(ads.isShowingAppOpenAd);
  ads.ShowAppOpenAd();
  EXPECT_EQ(network->Latest(AdFormat::AppOpen)->shows, 1) << "not over itself";
  ads.ShowInterstitial();
  EXPECT_FALSE(ads.InterstitialOpen) << "nor an interstitial over the app-open ad";

  network->Close(AdFormat::AppOpen);
  Frame();
  EXPECT_FALSE(ads.isShowingAppOpenAd);
  EXPECT_EQ(network->Created(AdFormat::AppOpen), 2) << "the next one loads when it is dismissed";
  EXPECT_TRUE(Logged("App Open ad opened.") && Logged("App Open ad dismissed."));
}

TEST_F(AdManagerTest, AFailedAppOpenLoadIsRetriedAndComingBackToTheForegroundShowsTheAd) {
  // Set before Start(), which makes the first app-open request; that failure is number 1 in the
  // counts below.
  network->answers[AdFormat::AppOpen] = Answer::Fail;
  AdManager& ads = Start();
  EXPECT_TRUE(ads.ErrorAppOpenAd);
  ads.LoadAppAdOpen();
  Frame();
  EXPECT_EQ(network->Created(AdFormat::AppOpen), 2) << "a failed load is retried";
  EXPECT_TRUE(ads.ErrorAppOpenAd);

  network->answers[AdFormat::AppOpen] = Answer::Fill;
  network->SendAppState(AppState::Foreground);
  Frame();
  EXPECT_TRUE(Logged("App State is Foreground"));
  EXPECT_EQ(network->Created(AdFormat::AppOpen), 3) << "after a failure, coming back reloads instead of showing";
  EXPECT_FALSE(ads.ErrorAppOpenAd);
  Frame();
  // LoadAppAdOpen acts as a retry: after a failed load it made a new request above, but with
  // ErrorAppOpenAd cleared it leaves the loaded ad alone.
  ads.LoadAppAdOpen();
  EXPECT_EQ(network->Created(AdFormat::AppOpen), 3) << "no reload without a failure";

  network->SendAppState(AppState::Background);
  Frame();
  EXPECT_FALSE(ads.isShowingAppOpenAd);
  network->SendAppState(AppState::Foreground);
  Frame();
  Frame();
  EXPECT_TRUE(ads.isShowingAppOpenAd);
}

TEST_F(AdManagerTest, EventsFromAnotherThreadAreHandledOnTheMainThread) {
  network->reportFromOtherThread = true;
  AdManager& ads = Start();
  ads.RequestRewardBasedVideo();
  const std::thread::id main = std::this_thread::get_id();
  std::thread::id rewardedOn;
  ads.RewardAction = [&rewardedOn] { rewardedOn = std::this_thread::get_id(); };
  network->FinishLoads();
  Frame();
  ads.WatchAd();
  network->EarnReward();  // reported on an SDK thread
  // A default-constructed id belongs to no thread, so equality here means that the reward has not
  // run yet on any thread.
  EXPECT_EQ(rewardedOn, std::thread::id()) << "nothing ran on the SDK's thread";
  Frame();
  EXPECT_EQ(rewardedOn, main);
}

TEST_F(AdManagerTest, AnEventOfAReplacedAdIsDropped) {
  network->delayLoads = true;
  AdManager& ads = Start();
  ads.RequestInterstitial();
  auto* first = network->Latest(AdFormat::Interstitial);
  // The callbacks are copied because the second request destroys the first ad; the copy can still
  // be called afterwards, as an SDK reporting late would do.
  AdEvents stale = first->events;
  ads.RequestInterstitial();  // the first one is destroyed
  ads.ShowInterstitial();     // nothing ready: requested again, nothing open
  stale.closed();             // a late event of the first one
  Frame();
  // Two requests come from RequestInterstitial and one from ShowInterstitial finding nothing
  // ready. A fourth would mean the late close was taken for the current ad's, which does trigger a
  // new request.
  EXPECT_EQ(network->Created(AdFormat::Interstitial), 3) << "the stale close asked for no new interstitial";
}

}  // namespace
