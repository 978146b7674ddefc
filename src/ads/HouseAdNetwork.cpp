/*
 * Runs the offline ads from load to close, with frame time in place of a server. Create hands the
 * ad to its caller and keeps a raw pointer in ads_. Load sets a due time, and Tick, called from
 * the screen's Update, marks the ad loaded and reports it. Show passes the ad to the shared
 * screen, which answers through CardClosed. Ads and network point at each other, so whichever goes
 * first unhooks itself from the other.
 */
#include "ads/HouseAdNetwork.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "ads/HouseAdScreen.h"

namespace Plumwick {

HouseAdNetwork::Options HouseAdNetwork::OptionsFor(const std::string& mode) {
  Options options;
  if (mode == "sim" || mode == "sim-nofill") options.loadSeconds = 0;
  if (mode == "sim-nofill") options.fills = false;
  return options;
}

// Callers own the ads and may keep them longer than the network, so the back pointers are cleared
// here.
HouseAdNetwork::~HouseAdNetwork() {
  for (HouseAd* ad : ads_) ad->network_ = nullptr;
  if (screen_) screen_->network = nullptr;
}

AdUnits HouseAdNetwork::testUnits() const {
  return {"house-test-banner", "house-test-interstitial", "house-test-rewarded", "house-test-app-open"};
}

void HouseAdNetwork::Initialize(std::function<void()> onComplete) {
  Screen();
  if (onComplete) onComplete();
}

// An anchored adaptive banner: about a sixth of the width high, never more than a tenth of
// the screen (landscape).
float HouseAdNetwork::AdaptiveBannerHeight(int screenWidthPixels) const {
  // 1080 x 1920 gives 168.75, under the cap of 192; 1920 x 1080 gives 300, cut to 108. The floor
  // of 50 is applied last and wins over the cap on screens under 500 pixels high.
  const float byWidth = static_cast<float>(screenWidthPixels) / 6.4f;
  const float cap = static_cast<float>(engine::Screen::height()) * 0.1f;
  return std::max(50.f, std::min(byWidth, cap));
}

std::unique_ptr<Ad> HouseAdNetwork::Create(AdFormat format, const std::string&, AdEvents events) {
  auto ad = std::make_unique<HouseAd>(*this, format, std::move(events));
  ads_.push_back(ad.get());
  return ad;
}

HouseAdScreen& HouseAdNetwork::Screen() {
  if (!screen_) {
    screen_ = HouseAdScreen::Create();
    screen_->network = this;
  }
  return *screen_;
}

void HouseAdNetwork::Tick() {
  const double now = engine::Time::unscaledTime;
  for (HouseAd* ad : std::vector<HouseAd*>(ads_)) {
    if (!ad->loading_ || now < ad->loadDue_) continue;
    // Both flags change before the callback, so a loaded handler can call Show or Load straight
    // away.
    ad->loading_ = false;
    ad->loaded_ = true;
    if (ad->format == AdFormat::Banner && !ad->hidden_) Screen().Show(ad);
    if (ad->events.loaded) ad->events.loaded();
  }
}

void HouseAdNetwork::NotifyAppState(AppState state) const {
  if (appState_) appState_(state);
}

void HouseAdNetwork::CardClosed(HouseAd* ad, bool rewardEarned) {
  // The pointer is looked up before it is used: an ad that was already forgotten gets no events.
  if (std::find(ads_.begin(), ads_.end(), ad) == ads_.end()) return;
  ad->loaded_ = false;  // a shown ad is used up
  if (rewardEarned && ad->events.earnedReward) ad->events.earnedReward();
  if (ad->events.closed) ad->events.closed();
}

void HouseAdNetwork::Forget(HouseAd* ad) {
  std::erase(ads_, ad);
  if (screen_) screen_->Dismiss(ad);
}

HouseAdNetwork::HouseAd::~HouseAd() {
  if (network_) network_->Forget(this);
}

void HouseAdNetwork::HouseAd::Load() {
  if (!network_ || !network_->options_.fills) return;
  loading_ = true;
  loadDue_ = engine::Time::unscaledTime + network_->options_.loadSeconds;
  // Tick runs from the screen's Update, so without a screen the load would never finish.
  network_->Screen();
  if (engine::Engine::Exists()) engine::Engine::Current().RequestFrames(network_->options_.loadSeconds);
}

void HouseAdNetwork::HouseAd::Show() {
  if (!network_) return;
  // Cleared even when the banner is not loaded yet, so that Tick puts it up once it is.
  hidden_ = false;
  if (format == AdFormat::Banner && !loaded_) return;
  if (format != AdFormat::Banner && !loaded_) {
    if (events.failedToShow) events.failedToShow("The ad is not ready.");
    return;
  }
  network_->Screen().Show(this);
  if (format != AdFormat::Banner) {
    if (events.opening) events.opening();
    if (events.impression) events.impression();
  }
}

void HouseAdNetwork::HouseAd::Hide() {
  hidden_ = true;
  if (network_ && network_->screen_) network_->screen_->Dismiss(this);
}

void HouseAdNetwork::HouseAd::Destroy() {
  if (!network_) return;
  loading_ = loaded_ = false;
  network_->Forget(this);
  // Keeps the destructor from forgetting the ad a second time, and makes later Load and Show calls
  // return early.
  network_ = nullptr;
}

}  // namespace Plumwick
