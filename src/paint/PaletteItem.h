#pragma once
// What the tappable items of the tool strip share (colour and glitter swatches, patterns,
// stickers): their key in a stored unlock list, their coin or advertisement lock with its
// badge, and the tap that either pays for a lock or chooses the item.
//
// A tap (OnPointerClick, from the event system):
//   1. CanTap(): the kind's own precondition (a swatch needs a DrawManager and plays
//      SelectColor);
//   2. locked by an advertisement: logs "Pattern Locked By Ads" and, with an ad manager,
//      starts its rewarded flow with this item's Unlock as the reward;
//   3. locked by coins: with the unlock price (CoinManager::UnlockPrice) or more they are
//      spent and the item unlocked for good, otherwise the store popup opens; logs
//      "Pattern Locked By Coins";
//   4. otherwise Choose(): the kind passes itself to the stroke state.
// Unlock() appends Index to the kind's stored list (flushed at once), clears both locks and
// hides both badges; it does not choose the item.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::ui {
class Toggle;
}

namespace Plumwick {

class PaletteItem : public engine::Component, public engine::ui::IPointerClickHandler {
 public:

  engine::Ref<engine::Object> AdsLockedIcon;
  engine::Ref<engine::Object> CoinsLockedIcon;
  bool LockedByCoins = false;
  bool LockedByAds = false;
  int Index = 0;
  // The item's toggle (on the same object); non-interactive while a lock is set.
  engine::Ref<engine::ui::Toggle> toggle;

  void OnPointerClick(engine::ui::PointerEventData& data) override;
  void Unlock();

 protected:
  // The settings key of the kind's unlock list ("UnlockedColors", ...).
  virtual const char* UnlockKey() const = 0;
  virtual bool CanTap() { return true; }
  virtual void Choose() = 0;
  // Sets both locks and shows the badges and the toggle to match.
  void SetLocks(bool coins, bool ads);
};

}  // namespace Plumwick
