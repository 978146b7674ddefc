#pragma once
// Test double of the ad network: records the set-up calls and every ad it makes, answers
// loads as told (fill, fail, or wait until FinishLoads), can report every event from another
// thread, and lets a test present, close, reward or fail an ad on screen.
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AdNetwork.h"

namespace Plumwick {

class RecordingAdNetwork : public AdNetwork {
 public:
  enum class Answer { Fill, Fail, Never };

  class RecordedAd : public Ad {
   public:
    RecordedAd(RecordingAdNetwork& network, AdFormat format, std::string unitId, AdEvents events)
        : format(format), unitId(std::move(unitId)), events(std::move(events)), network_(network) {}
    ~RecordedAd() override;
    void Load() override;
    bool IsLoaded() const override { return loaded; }
    void Show() override;
    void Hide() override { visible = false; }
    void Destroy() override { destroyed = true; }

    const AdFormat format;
    const std::string unitId;
    AdEvents events;
    std::atomic<bool> loaded = false;
    bool visible = false, destroyed = false, pendingLoad = false;
    int loads = 0, shows = 0;

   private:
    RecordingAdNetwork& network_;
  };

  // How each format answers a load; Fill by default.
  std::map<AdFormat, Answer> answers;
  // Loads wait for FinishLoads() instead of answering at once.
  bool delayLoads = false;
  // Every event is reported from a thread of its own (joined before the call returns).
  bool reportFromOtherThread = false;
  // Show() reports opening (and an impression) at once.
  bool presentOnShow = true;

  // Recorded set-up.
  std::vector<std::string> calls;
  AdRequestConfiguration configuration;
  std::function<void()> initializationComplete;
  std::function<void(AppState)> appStateListener;
  std::vector<RecordedAd*> ads;  // the ads alive, oldest first (owned by their callers)

  AdUnits testUnits() const override { return {"test-banner", "test-interstitial", "test-rewarded", "test-app-open"}; }
  void SetFirstAdapterConsent(bool gdprConsent) override;
  void SetSecondAdapterConsent(bool consent, bool ageRestrictedUser) override;
  void SetRequestConfiguration(const AdRequestConfiguration& c) override;
  void Initialize(std::function<void()> onComplete) override;
  void InitializeSecondAdapter() override { calls.push_back("InitializeSecondAdapter"); }
  void SubscribeAppState(std::function<void(AppState)> listener) override { appStateListener = std::move(listener); }
  float AdaptiveBannerHeight(int screenWidthPixels) const override { return screenWidthPixels / 6.4f; }
  std::unique_ptr<Ad> Create(AdFormat format, const std::string& unitId, AdEvents events) override;

  // The newest live ad of a format, or null.
  RecordedAd* Latest(AdFormat format) const;
  int Created(AdFormat format) const;
  // Answers every waiting load as `answers` says.
  void FinishLoads();
  // The user on a shown ad: closes it, earns the reward, or the ad fails to present.
  void Close(AdFormat format);
  void EarnReward();
  void FailToPresent(AdFormat format, const std::string& message = "no fill");
  void SendAppState(AppState state);

  // Runs `report` as the SDK would: here, or on another thread.
  void Report(const std::function<void()>& report);

 private:
  void AnswerLoad(RecordedAd& ad);
  std::map<AdFormat, int> created_;
};

}  // namespace Plumwick
