/*
 * Handles a tap on a palette item as a choice or as a way to unlock it. Both ways of paying end
 * later in a callback that reaches `Unlock`, which stores the index and then updates the lock
 * flags, badges and toggle together.
 */
#include "paint/PaletteItem.h"

#include "ads/AdManager.h"
#include "common/CoinManager.h"
#include "common/JsonHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toggle.h"
#include "paint/DrawManager.h"
#include "ui/ConfirmPanel.h"

namespace Plumwick {
namespace {
constexpr float kUnlockShakeSeconds = 0.3f;
constexpr float kUnlockShakeStrength = 0.4f;
}  // namespace

void PaletteItem::OnPointerClick(engine::ui::PointerEventData&) {
  if (!CanTap()) return;
  // The advertisement lock is tested first, so an item with both locks offers the advertisement;
  // `Unlock` then clears both.
  if (LockedByAds) {
    engine::Log::Debug("Pattern Locked By Ads");
    if (AdManager* ads = AdManager::instance.get()) {
      // The reward can arrive after the item is gone, so the callback holds a `Ref` and tests it
      // instead of keeping `this`.
      ads->RewardAction = [item = engine::Ref<PaletteItem>(this)] {
        if (item) item->Unlock();
      };
      ads->WatchAd();
    }
    return;
  }
  if (LockedByCoins) {
    CoinManager* wallet = CoinManager::instance.get();
    if (!wallet || wallet->CoinCount() < CoinManager::UnlockPrice) {
      if (DrawManager::instance) DrawManager::instance->panels.ShowStore(true);
    } else {
      ConfirmPanel::Ask(ConfirmPanel::Unlock(CoinManager::UnlockPrice, wallet->CoinCount()),
                        [item = engine::Ref<PaletteItem>(this)] { if (item) item->BuyWithCoins(); });
    }
    engine::Log::Debug("Pattern Locked By Coins");
    return;
  }
  Choose();
}

void PaletteItem::BuyWithCoins() {
  CoinManager* wallet = CoinManager::instance.get();
  // Everything is checked again because this runs after the confirmation: the balance or the lock
  // may have changed since the tap.
  if (!wallet || !LockedByCoins || wallet->CoinCount() < CoinManager::UnlockPrice) return;
  wallet->AddCoin(-CoinManager::UnlockPrice);
  Unlock();
}

void PaletteItem::Unlock() {
  StoredIdList::Add(UnlockKey(), Index);
  SetLocks(false, false);
  // A little wobble, so the child sees which item was unlocked.
  engine::Tweens::ShakeScale(gameObject(), kUnlockShakeSeconds, kUnlockShakeStrength);
}

void PaletteItem::SetLocks(bool coins, bool ads) {
  LockedByCoins = coins;
  LockedByAds = ads;
  if (AdsLockedIcon) AdsLockedIcon->SetActive(ads);
  if (CoinsLockedIcon) CoinsLockedIcon->SetActive(coins);
  if (toggle) toggle->SetInteractable(!coins && !ads);
}

}  // namespace Plumwick
