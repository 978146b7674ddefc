#pragma once
// The seam to an ad network SDK: banner, interstitial, rewarded and app-open ads with load,
// show and the events the ad manager listens to; the request configuration; the consent and
// audience settings of the two mediation adapters; foreground/background notices; and the
// SDK's main-thread executor.
//
// An SDK may report events on any thread: whoever receives them hands them to the main
// thread (the ad manager does, through mainThread()). IsLoaded() may be asked on the main
// thread at any time. After Destroy() an ad reports nothing more.
#include <functional>
#include <memory>
#include <string>

#include "platform/MainThreadExecutor.h"

namespace Plumwick {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
enum class AppState { Foreground, Background };
const char* AppStateName(AppState state);

struct AdRequestConfiguration {
  bool tagForChildDirectedTreatment = false;
  bool sameAppKeyEnabled = true;
};

// The network's own published test units, used when the ad manager's TestAds is set.
struct AdUnits {
  std::string banner, interstitial, rewarded, appOpen;
};

struct AdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;  // presented
  std::function<void()> impression;
  std::function<void(const std::string& currency, long long valueMicros)> paid;
  std::function<void()> closed;   // dismissed
  std::function<void(const std::string& message)> failedToShow;
  std::function<void()> earnedReward;
};

class Ad {
 public:
  virtual ~Ad() = default;
  virtual void Load() = 0;  // an empty default request
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Hide() {}  // banners
  virtual void Destroy() = 0;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual AdUnits testUnits() const = 0;
  // First adapter: GDPR consent. Second adapter: consent and the age-restricted user flag.
  virtual void SetFirstAdapterConsent(bool gdprConsent) = 0;
  virtual void SetSecondAdapterConsent(bool consent, bool ageRestrictedUser) = 0;
  virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual void InitializeSecondAdapter() = 0;
  virtual void SubscribeAppState(std::function<void(AppState)> listener) = 0;

  // Banners are anchored adaptive, full screen width, at the bottom: this is their height in
  // pixels for a screen width in the current orientation. App-open ads load in portrait.
  virtual float AdaptiveBannerHeight(int screenWidthPixels) const = 0;
  virtual std::unique_ptr<Ad> Create(AdFormat format, const std::string& unitId, AdEvents events) = 0;

  // Shared, so that a late callback on another thread never posts into a dead queue.
  const std::shared_ptr<MainThreadExecutor>& mainThread() const { return mainThread_; }

 private:
  std::shared_ptr<MainThreadExecutor> mainThread_ = std::make_shared<MainThreadExecutor>();
};

}  // namespace Plumwick
