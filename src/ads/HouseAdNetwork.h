#pragma once
// The desktop ad network, ours and offline: "house" cards that show the app's own activities.
// Nothing links outside the app and nothing is collected.
//
// A load answers after `loadSeconds` of frame time (0: at the next frame), or never when
// `fills` is off. A banner appears when it loads unless it was hidden. A shown ad is a card
// of HouseAdScreen: the banner strip at the bottom; the
// interstitial, whose close button appears after `closeDelaySeconds`; the rewarded card,
// which counts down `rewardSeconds`, then reports the reward and closes (closed early, it
// reports only the close); the app-open card, closable at once. Events are reported on the
// main thread. Configured for a run by --ads: house (a short load), sim (loads at once),
// sim-nofill (never fills).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "platform/AdNetwork.h"

namespace Plumwick {

class HouseAdScreen;

class HouseAdNetwork : public AdNetwork {
 public:
  struct Options {
    float loadSeconds = 0.8f;
    bool fills = true;
    float closeDelaySeconds = 3;
    float rewardSeconds = 5;
  };

  class HouseAd : public Ad {
   public:
    HouseAd(HouseAdNetwork& network, AdFormat format, AdEvents events)
        : format(format), events(std::move(events)), network_(&network) {}
    ~HouseAd() override;
    void Load() override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;
    void Hide() override;
    void Destroy() override;

    const AdFormat format;
    AdEvents events;

   private:
    friend class HouseAdNetwork;
    HouseAdNetwork* network_;
    bool loaded_ = false, loading_ = false;
    bool hidden_ = false;  // a banner shows itself when it loads, unless hidden
    double loadDue_ = 0;
  };

  // --ads value ("house", "sim", "sim-nofill") to options; house for anything else.
  static Options OptionsFor(const std::string& mode);

  explicit HouseAdNetwork(Options options) : options_(options) {}
  ~HouseAdNetwork() override;

  const Options& options() const { return options_; }

  AdUnits testUnits() const override;
  void SetFirstAdapterConsent(bool) override {}
  void SetSecondAdapterConsent(bool, bool) override {}
  void SetRequestConfiguration(const AdRequestConfiguration& configuration) override { configuration_ = configuration; }
  void Initialize(std::function<void()> onComplete) override;
  void InitializeSecondAdapter() override {}
  void SubscribeAppState(std::function<void(AppState)> listener) override { appState_ = std::move(listener); }
  float AdaptiveBannerHeight(int screenWidthPixels) const override;
  std::unique_ptr<Ad> Create(AdFormat format, const std::string& unitId, AdEvents events) override;

  // Called by the screen every frame and on pause notices.
  void Tick();
  void NotifyAppState(AppState state) const;
  // The screen reports what the child did with the card of `ad`.
  void CardClosed(HouseAd* ad, bool rewardEarned);

 private:
  void Forget(HouseAd* ad);
  HouseAdScreen& Screen();

  Options options_;
  AdRequestConfiguration configuration_;
  std::function<void(AppState)> appState_;
  std::vector<HouseAd*> ads_;
  engine::Ref<HouseAdScreen> screen_;
};

}  // namespace Plumwick
