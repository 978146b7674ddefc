// AdManager: the app-open ad, its 4-hour life and the return to the foreground.
#include "ads/AdManager.h"

#include "engine/core/Log.h"

namespace Plumwick {

// Loads one app-open ad at a time and tries to show it when the app comes to the foreground. The
// ad's events arrive through the main-thread queue and move its state: a load starts the expiry
// clock, a failed load sets ErrorAppOpenAd, and a dismissal or failed presentation requests the
// next ad. Replace must run before the handlers are built, because OnMain captures the generation
// that Replace has just bumped.
void AdManager::RequestAndLoadAppOpenAd() {
  if (DisableAdOpen || !network) return;
  ErrorAppOpenAd = false;
  Replace(AdFormat::AppOpen, appOpenAd, nullptr);
  // The epoch lies before any current time, so availability stays false until a load sets a real
  // expiry.
  appOpenExpireTime = {};
  AdEvents events{.loaded = OnMain(AdFormat::AppOpen, &AdManager::OnAppOpenLoaded),
                  .failedToLoad = OnMain(AdFormat::AppOpen, &AdManager::OnAppOpenFailed),
                  .opening = OnMain(AdFormat::AppOpen, &AdManager::OnAppOpenPresented),
                  .impression = OnMain(AdFormat::AppOpen, &AdManager::OnAppOpenImpression),
                  .closed = OnMain(AdFormat::AppOpen, &AdManager::OnAppOpenDismissed),
                  .failedToShow = OnMain(AdFormat::AppOpen, &AdManager::OnAppOpenFailedToPresent)};
  // Touches no manager state, so unlike the OnMain handlers it has no generation check and still
  // logs after the ad is replaced.
  events.paid = [queue = mainThread_](const std::string& currency, long long valueMicros) {
    queue->Post([currency, valueMicros] {
      engine::Log::Info("App Open ad received a paid event. (currency: " + currency +
                        ", value: " + std::to_string(valueMicros));
    });
  };
  appOpenAd = network->Create(AdFormat::AppOpen, AppOpenAdID, std::move(events));
  appOpenAd->Load();
}

void AdManager::OnAppOpenLoaded() {
  appOpenExpireTime = now() + APPOPEN_TIMEOUT;
  appOpenMayShow.Invoke();
}

void AdManager::OnAppOpenFailed(const std::string&) {
  ErrorAppOpenAd = true;
  Replace(AdFormat::AppOpen, appOpenAd, nullptr);
}

bool AdManager::IsAppOpenAdAvailable() const {
  // The expiry is exclusive: an ad loaded at 09:00 is available until just before 13:00.
  return pacing.AppOpenAllowed() && !isShowingAppOpenAd && appOpenAd && appOpenAd->IsLoaded() && now() < appOpenExpireTime;
}

void AdManager::OnAppStateChanged(AppState state) {
  engine::Log::Info(std::string("App State is ") + AppStateName(state));
  if (state == AppState::Foreground) ShowAppOpenAd();
}

void AdManager::ShowAppOpenAd() {
  if (DisableAdOpen) return;
  // After a failed load this call only requests a new ad; showing it takes a later call.
  if (ErrorAppOpenAd) {
    RequestAndLoadAppOpenAd();
    return;
  }
  if (!IsAppOpenAdAvailable() || rewardBasedVideoOpen || InterstitialOpen) return;
  appOpenAd->Show();
}

void AdManager::OnAppOpenPresented() {
  pacing.AppOpenShown();
  HideBanner();
  isShowingAppOpenAd = true;
  appOpenShowing.Invoke();
  engine::Log::Info("App Open ad opened.");
}

void AdManager::OnAppOpenImpression() {
  ShowBanner();
  engine::Log::Info("App Open ad recorded an impression.");
}

void AdManager::OnAppOpenDismissed() {
  engine::Log::Info("App Open ad dismissed.");
  isShowingAppOpenAd = false;
  ShowBanner();
  RequestAndLoadAppOpenAd();
}

void AdManager::OnAppOpenFailedToPresent(const std::string& message) {
  engine::Log::Info("App Open ad failed to present with error: " + message);
  isShowingAppOpenAd = false;
  RequestAndLoadAppOpenAd();
}

void AdManager::LoadAppAdOpen() {
  // Does nothing unless the last load failed, so a pending or loaded ad is not thrown away.
  if (ErrorAppOpenAd) RequestAndLoadAppOpenAd();
}

}  // namespace Plumwick
