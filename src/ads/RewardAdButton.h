#pragma once
// Reward buttons: RewardHint and RewardCoins hand their reward to the ad manager and start
// its rewarded flow. The reward runs once, at the end of the frame in which the ad reported
// it earned: giveHint adds 1 hint; givecoins adds 60 coins and raises coinsRewarded (the
// home menu's not-enough-coins popup and the paint mode's store popup close on it). Earned
// rewards are written to the settings store at once. Without an ad manager the buttons do nothing,
// not even the click.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace Plumwick {

class RewardAdButton : public engine::Component {
 public:
  static constexpr int RewardedCoins = 60;
  static constexpr int RewardedHints = 1;
  static inline engine::Signal<> coinsRewarded;

  void RewardHint();
  void RewardCoins();

  static void giveHint();
  static void givecoins();
};

}  // namespace Plumwick
