/*
 * Arms the button with a single listener that stores the reward in the ad manager before starting
 * its flow, then hides the panel, which disarms the button again through OnDisable.
 */
#include "ads/AdPanel.h"

#include "ads/AdManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Plumwick {

void AdPanel::WatchAdd(std::function<void()> actionReward) {
  if (!buttonAds) return;
  buttonAds->onClick.RemoveAllListeners();
  buttonAds->onClick.AddListener(
      [this, actionReward = std::move(actionReward)] {
        if (AdManager::instance) {
          AdManager::instance->RewardAction = actionReward;
          AdManager::instance->WatchAd();
        }
        gameObject()->SetActive(false);
      },
      this);
}

void AdPanel::OnDisable() {
  if (buttonAds) buttonAds->onClick.RemoveAllListeners();
}

}  // namespace Plumwick
