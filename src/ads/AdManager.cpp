// AdManager: set-up, the first requests, the main-thread hand-off, banner and interstitial.
// The rewarded flow is in AdManagerRewarded.cpp, the app-open ad in AdManagerAppOpen.cpp.
#include "ads/AdManager.h"

#include "common/BackKey.h"
#include "common/SettingsKeys.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/settings/Settings.h"

namespace Plumwick {

void AdManager::Awake() {
  if (instance && instance.get() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  pacing.SetFirstStart(!engine::Settings::HasKey(SettingsKeys::NewUpdate));
  BackKey::overlayTakesIt = &AdManager::TakesBackKey;
  engine::Object::DontDestroyOnLoad(gameObject());
  if (network) mainThread_ = network->mainThread();
}

void AdManager::OnDestroy() {
  for (std::unique_ptr<Ad>* ad : {&bannerView, &interstitial, &rewardBasedVideo, &appOpenAd})
    if (*ad) (*ad)->Destroy();
}

// The network's events, handed over from its threads, run here. Escape closes the loading
// or retry panel like any top panel (an ad on screen takes Escape itself).
void AdManager::Update() {
  if (mainThread_) mainThread_->RunPending();
  pacing.Tick(engine::Time::unscaledDeltaTime, FullScreenAdOpen(), away_);
  HoldBannerBack(static_cast<bool>(bannerFreeScreen));
  PublishBannerRoom();  // a resized window changes the adaptive height
  if (LoadingPanel && LoadingPanel->activeSelf() && !FullScreenAdOpen() && engine::Input::GetButtonDown("Cancel")) {
    BackKeyTaken();
    CloseLoadingPanel();
  }
}

// A banner-free screen hides the banner while it lives; when it goes, the banner comes back.
void AdManager::KeepBannerAway(engine::Component& screen) {
  if (AdManager* ads = instance.get()) {
    // Set even when no banner is loaded yet. HideBanner does nothing in that case, and
    // OnBannerLoaded looks at this field to hide the late banner.
    ads->bannerFreeScreen = &screen;
    ads->HideBanner();
  }
}

// Acts only on a change. Update calls it each frame, and without the early return a banner hidden
// by HideBanner for another reason would be shown again a frame later.
void AdManager::HoldBannerBack(bool hold) {
  if (hold == bannerHeldBack_) return;
  bannerHeldBack_ = hold;
  if (hold)
    HideBanner();
  else
    ShowBanner();
}

bool AdManager::TakesBackKey() {
  // Covers the case where the ad or panel that used the key has closed earlier in this same frame.
  if (backKeyFrame_ == engine::Time::frameCount) return true;
  const AdManager* ads = instance.get();
  return ads && (ads->FullScreenAdOpen() || (ads->LoadingPanel && ads->LoadingPanel->activeSelf()));
}

void AdManager::BackKeyTaken() { backKeyFrame_ = engine::Time::frameCount; }

// The returned function only posts, so the network may call it from its own thread; the checks and
// the handler run on the main thread. The generation is captured when the handler is made, so
// Replace must come first. Example: Replace moves a format from 3 to 4, the new ad's handlers
// carry 4, and a late event carrying 3 is dropped.
std::function<void()> AdManager::OnMain(AdFormat format, Handler handler) {
  const int slot = static_cast<int>(format);
  return [queue = mainThread_, self = engine::Ref<AdManager>(this), handler, slot, generation = generation_[slot]] {
    queue->Post([self, handler, slot, generation] {
      if (self && self->generation_[slot] == generation) (self.get()->*handler)();
    });
  };
}

std::function<void(const std::string&)> AdManager::OnMain(AdFormat format, MessageHandler handler) {
  const int slot = static_cast<int>(format);
  return [queue = mainThread_, self = engine::Ref<AdManager>(this), handler, slot,
          generation = generation_[slot]](const std::string& message) {
    queue->Post([self, handler, slot, generation, message] {
      if (self && self->generation_[slot] == generation) (self.get()->*handler)(message);
    });
  };
}

// Events already on their way for the old ad of a format are dropped from now on.
void AdManager::Replace(AdFormat format, std::unique_ptr<Ad>& slot, std::unique_ptr<Ad> ad) {
  // The old ad is told to go before its pointer is released. The generation rises even when the
  // slot was empty or the new ad is null.
  if (slot) slot->Destroy();
  slot = std::move(ad);
  ++generation_[static_cast<int>(format)];
}

void AdManager::LoadAd() {
  if (!network || started_) {
    // Set up already (a run that began past the splash): an app-open ad loaded meanwhile
    // gets its chance now.
    requestsOut.Invoke();
    appOpenMayShow.Invoke();
    return;
  }
  started_ = true;
  if (TestAds) {
    const AdUnits units = network->testUnits();
    BannerId = units.banner;
    InterstitialId = units.interstitial;
    RewardBasedVideoadId = units.rewarded;
    AppOpenAdID = units.appOpen;
  }
  network->SetFirstAdapterConsent(false);
  network->SetSecondAdapterConsent(false, true);
  network->SetRequestConfiguration({.tagForChildDirectedTreatment = true, .sameAppKeyEnabled = false});
  network->Initialize([queue = mainThread_, self = engine::Ref<AdManager>(this)] {
    queue->Post([self] { if (self) self->OnInitializationComplete(); });
  });
  if (!DisableAdOpen) {
    RequestAndLoadAppOpenAd();
    network->SubscribeAppState([queue = mainThread_, self = engine::Ref<AdManager>(this)](AppState state) {
      queue->Post([self, state] { if (self) self->OnAppStateChanged(state); });
    });
  }
  requestsOut.Invoke();
}

void AdManager::OnInitializationComplete() {
  engine::Log::Info("Initialization complete.");
  network->InitializeSecondAdapter();
}

void AdManager::RequestAll() {
  if (isRequested) {
    engine::Log::Info("isRequested.");
    return;
  }
  engine::Log::Info("Request All.");
  // Set before the network check, so a call without a network also uses up the one request round,
  // and later calls only log.
  isRequested = true;
  if (!network) return;
  // The three requests run from the queue rather than inside the caller, and are skipped if the
  // manager is gone by then.
  network->mainThread()->Post([self = engine::Ref<AdManager>(this)] {
    if (!self) return;
    self->RequestBanner();
    self->RequestInterstitial();
    self->RequestRewardBasedVideo();
  });
}

// Banner ---------------------------------------------------------------------------------

void AdManager::RequestBanner() {
  if (!network) return;
  BannerIsLoaded = false;
  isLoading = true;
  // Replaced by nothing first and filled in below: the handlers must capture the raised
  // generation. Handing the finished ad to Replace would raise the number past its own handlers,
  // and all its events would be dropped.
  Replace(AdFormat::Banner, bannerView, nullptr);
  SetBannerShown(false);
  bannerView = network->Create(AdFormat::Banner, BannerId,
                               {.loaded = OnMain(AdFormat::Banner, &AdManager::OnBannerLoaded),
                                .failedToLoad = OnMain(AdFormat::Banner, &AdManager::OnBannerFailed)});
  bannerView->Load();
}

void AdManager::OnBannerLoaded() {
  BannerIsLoaded = true;
  isLoading = false;
  // A loaded banner shows itself, so under a banner-free screen it has to be hidden explicitly,
  // and no room is published for it.
  if (bannerFreeScreen && bannerView) bannerView->Hide();
  SetBannerShown(!bannerFreeScreen);
}

void AdManager::OnBannerFailed(const std::string&) {
  BannerIsLoaded = false;
  isLoading = false;
  SetBannerShown(false);
}

void AdManager::LoadBanner() {
  // Retries after a failure, but leaves a loaded banner or a request in flight alone.
  if (!BannerIsLoaded && !isLoading) RequestBanner();
}

void AdManager::ShowBanner() {
  if (!BannerIsLoaded || !bannerView || bannerFreeScreen) return;
  engine::Log::Info("Banner is Showen");
  bannerView->Show();
  SetBannerShown(true);
}

void AdManager::HideBanner() {
  // The shown flag needs no change here, because it was already cleared when the request began or
  // failed.
  if (!BannerIsLoaded || !bannerView) return;
  engine::Log::Info("Banner is Hiden");
  bannerView->Hide();
  SetBannerShown(false);
}

float AdManager::BannerRoom() const {
  if (!bannerShown_ || !network) return 0;
  return network->AdaptiveBannerHeight(engine::Screen::width());
}

void AdManager::SetBannerShown(bool shown) {
  bannerShown_ = shown;
  PublishBannerRoom();
}

// Written only when it differs from the stored value (which a first-run reset may wipe), so
// a still window costs a look-up a frame.
void AdManager::PublishBannerRoom() {
  const float room = BannerRoom();
  if (engine::Settings::GetFloat(SettingsKeys::BannerHeight, -1) == room) return;
  engine::Settings::SetFloat(SettingsKeys::BannerHeight, room);
  bannerRoomChanged.Invoke();
}

// Interstitial ---------------------------------------------------------------------------

void AdManager::RequestInterstitial() {
  if (!network) return;
  Replace(AdFormat::Interstitial, interstitial, nullptr);
  InterstitialOpen = false;
  interstitial = network->Create(AdFormat::Interstitial, InterstitialId,
                                 {.opening = OnMain(AdFormat::Interstitial, &AdManager::OnInterstitialOpening),
                                  .closed = OnMain(AdFormat::Interstitial, &AdManager::OnInterstitialClosed)});
  interstitial->Load();
}

// An interstitial is used once, so closing one immediately requests the next.
void AdManager::OnInterstitialClosed() {
  if (BlockPanel) BlockPanel->SetActive(false);
  InterstitialOpen = false;
  RequestInterstitial();
}

void AdManager::OnInterstitialOpening() {
  // The blocking panel only bridges the gap between the call to Show and the ad's appearance; from
  // here the ad covers the screen itself.
  if (BlockPanel) BlockPanel->SetActive(false);
}

void AdManager::ChildFinished() {
  if (AdManager* ads = instance.get()) ads->pacing.Finished();
}

// Both ways of showing one ask the pacing first; one that is not ready is requested for
// next time whatever the pacing says.
bool AdManager::InterstitialDue() {
  if (FullScreenAdOpen()) return false;  // never one full-screen ad over another
  const bool paced = pacing.TakeInterstitial();
  if (!interstitial || !interstitial->IsLoaded()) {
    RequestInterstitial();
    return false;
  }
  return paced;
}

void AdManager::OpenInterstitial() {
  engine::Log::Info("Show interstitial");
  pacing.InterstitialShown();
  InterstitialOpen = true;
  interstitial->Show();
}

void AdManager::ShowInterstitial() {
  if (InterstitialDue()) OpenInterstitial();
}

void AdManager::ShowInterstitialWithLoading() {
  if (!InterstitialDue()) return;
  if (BlockPanel) BlockPanel->SetActive(true);  // until it opens
  OpenInterstitial();
}

}  // namespace Plumwick
