#pragma once
// The one owner of all advertising of a run: it configures and starts the ad network, keeps
// one banner, one interstitial, one rewarded and one app-open ad, shows them on request, and
// runs the watch-an-ad-for-a-reward flow with its loading, retry and blocking panels.
//
// Lifecycle: the first AdManager to wake becomes `instance` and survives scene loads; a later
// one destroys its own object. Every event of the network is handed to the main thread and
// handled in Update; an event of an ad that has since been replaced is dropped.
//
// Rewarded flow (WatchAd): the loading panel shows; a loaded rewarded ad is shown at once,
// otherwise one is requested and waited for up to 5 s of frame time while the request is in
// flight, then shown, or the retry panel comes. An earned reward runs RewardAction once, at
// the end of that frame, and clears it; a closed ad without a reward runs nothing.
//
// The banner's room (the "BannerHeight" setting, read by the home menu) follows the banner on
// screen, as an anchored adaptive banner does: its height at the current width while it
// shows, zero while none does (not loaded yet, failed, never filled, hidden).
//
// The screens hear of the ads through signals they subscribe to; the ad manager names no
// screen: bannerRoomChanged (after "BannerHeight" changed), requestsOut (set up, the
// requests are on their way: the splash may load on), appOpenMayShow (an app-open ad has
// loaded or may have meanwhile), appOpenShowing (one is on screen).
//
// Full-screen ads never stack: an app-open ad is not shown over an open interstitial or
// rewarded ad, nor over another app-open ad. Interstitials and app-open cards come at the
// pace of `pacing` (AdPacing): every interstitial shown, either way, logs "Show interstitial".
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "ads/AdPacing.h"
#include "platform/AdNetwork.h"

namespace engine {
class Object;
}

namespace Plumwick {

class AdManager : public engine::Component {
 public:
  using Clock = std::chrono::system_clock;
  static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};
  static constexpr float RewardedWaitSeconds = 5;

  static inline engine::Ref<AdManager> instance;
  static inline engine::Signal<> bannerRoomChanged, requestsOut, appOpenMayShow, appOpenShowing;

  std::string BannerId;
  std::unique_ptr<Ad> bannerView;
  bool BannerIsLoaded = false;
  bool isLoading = false;
  std::unique_ptr<Ad> interstitial;
  std::string InterstitialId;
  bool InterstitialOpen = false;
  std::string RewardBasedVideoadId;
  std::unique_ptr<Ad> rewardBasedVideo;
  std::function<void()> RewardAction;
  bool VideoisLoading = false;
  bool rewardBasedVideoOpen = false;
  std::string AppOpenAdID;
  Clock::time_point appOpenExpireTime{};
  std::unique_ptr<Ad> appOpenAd;
  bool isShowingAppOpenAd = false;
  bool ErrorAppOpenAd = false;
  bool isRequested = false;
  bool TestAds = false;
  bool DisableAdOpen = false;
  engine::Ref<engine::Object> LoadingPanel, LoadingIcon, RetryPanel, BlockPanel;
  // A screen that must stay clear of the banner (its tools sit where the banner goes) sets
  // itself here: the banner is hidden while it lives (also one that loads meanwhile) and
  // shown again once it is gone.
  engine::Ref<engine::Component> bannerFreeScreen;
  // Makes `screen` the banner-free screen of the live ad manager, if there is one.
  static void KeepBannerAway(engine::Component& screen);

  // The network (scene data, set before the first frame) and the wall clock of the app-open
  // expiry (tests move it).
  std::shared_ptr<AdNetwork> network;
  std::function<Clock::time_point()> now = [] { return Clock::now(); };
  // When full-screen ads may come; the first start (no first-run reset yet) shows no
  // app-open card.
  AdPacing pacing;

  // The child has just finished something (the completion panel, a game over, a victory):
  // no interstitial comes straight over it. An earned reward counts by itself.
  static void ChildFinished();

  void LoadAd();
  void RequestAll();

  void RequestBanner();
  void LoadBanner();
  void ShowBanner();
  void HideBanner();
  // Screen pixels the banner takes at the bottom now.
  float BannerRoom() const;

  void RequestInterstitial();
  void ShowInterstitial();
  void ShowInterstitialWithLoading();

  void RequestRewardBasedVideo();
  void WatchAd();
  bool CheckRewardBasedVideo();
  void CloseLoadingPanel();

  bool IsAppOpenAdAvailable() const;
  // An app-open card may still come this start (the splash waits a moment for one).
  bool AppOpenMayCome() const { return !DisableAdOpen && pacing.AppOpenAllowed(); }
  void RequestAndLoadAppOpenAd();
  void ShowAppOpenAd();
  void LoadAppAdOpen();

  // An interstitial, rewarded or app-open ad is on screen.
  bool FullScreenAdOpen() const { return InterstitialOpen || rewardBasedVideoOpen || isShowingAppOpenAd; }
  // Escape belongs to the ads this frame: an ad or the loading panel is up, or one of them
  // has just used it. Screens check this before walking back.
  static bool TakesBackKey();
  // An ad closed by Escape says so, so that the screen below does not also go back.
  static void BackKeyTaken();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override { away_ = paused; }

 private:
  using Handler = void (AdManager::*)();
  using MessageHandler = void (AdManager::*)(const std::string&);
  // An event handler for the network: hands the call to the main thread, where it runs only
  // while the ad of that format is still the one it was made for.
  std::function<void()> OnMain(AdFormat format, Handler handler);
  std::function<void(const std::string&)> OnMain(AdFormat format, MessageHandler handler);
  void Replace(AdFormat format, std::unique_ptr<Ad>& slot, std::unique_ptr<Ad> ad);

  void OnInitializationComplete();
  void OnAppStateChanged(AppState state);
  void OnBannerLoaded();
  void OnBannerFailed(const std::string& message);
  void OnInterstitialClosed();
  void OnInterstitialOpening();
  void OnRewardedLoaded();
  void OnRewardedFailed(const std::string& message);
  void OnRewardedOpening();
  void OnRewardedClosed();
  void OnRewardEarned();
  void OnAppOpenLoaded();
  void OnAppOpenFailed(const std::string& message);
  void OnAppOpenPresented();
  void OnAppOpenImpression();
  void OnAppOpenDismissed();
  void OnAppOpenFailedToPresent(const std::string& message);
  void HideRewardPanels();
  void HoldBannerBack(bool hold);
  void SetBannerShown(bool shown);
  void PublishBannerRoom();
  void ShowRewarded();
  bool InterstitialDue();
  void OpenInterstitial();

  engine::Routine WaitForRewarded();
  engine::Routine RunReward();

  std::shared_ptr<MainThreadExecutor> mainThread_;
  engine::RoutineId waiting_{};
  bool started_ = false;  // LoadAd has configured the network
  bool bannerHeldBack_ = false;
  bool bannerShown_ = false;  // a loaded banner shows itself until hidden
  bool away_ = false;        // in the background: no play time passes
  static inline long backKeyFrame_ = -1;
  int generation_[4] = {};  // per AdFormat: bumped whenever that format's ad is replaced
};

}  // namespace Plumwick
