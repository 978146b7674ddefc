/*
 * Offers hints or coins for watching an ad: each button method hands the ad manager a grant
 * function to hold as RewardAction. The grants are static, so they need no live button when they
 * run.
 */
#include "ads/RewardAdButton.h"

#include <functional>

#include "ads/AdManager.h"
#include "common/CoinManager.h"
#include "common/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/settings/Settings.h"

namespace Plumwick {
namespace {

void Watch(std::function<void()> reward) {
  AdManager* ads = AdManager::instance.get();
  if (!ads) return;
  SoundManager::Play(SoundManager::Sound::Click);
  // Set before WatchAd, so the flow starts with this button's reward and not an earlier one.
  ads->RewardAction = std::move(reward);
  ads->WatchAd();
}

}  // namespace

void RewardAdButton::RewardHint() { Watch(&RewardAdButton::giveHint); }
void RewardAdButton::RewardCoins() { Watch(&RewardAdButton::givecoins); }

void RewardAdButton::giveHint() {
  // With no CoinManager present the stored count is raised directly, so the reward still arrives.
  if (CoinManager::instance)
    CoinManager::instance->AddHint(RewardedHints);
  else
    CoinManager::SetHintCount(CoinManager::HintCount() + RewardedHints);
  engine::Settings::Save();
}

void RewardAdButton::givecoins() {
  if (CoinManager::instance)
    CoinManager::instance->AddCoin(RewardedCoins);
  else
    CoinManager::SetCoinCount(CoinManager::CoinCount() + RewardedCoins);
  engine::Settings::Save();
  coinsRewarded.Invoke();
}

}  // namespace Plumwick
