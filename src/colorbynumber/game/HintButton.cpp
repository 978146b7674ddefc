/*
 * Polls the hint count on each update and touches the reward button or the text only on a change.
 */
#include "colorbynumber/game/HintButton.h"

#include <string>

#include "ads/AdManager.h"
#include "common/CoinManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Plumwick::PictureColoring {

void HintButton::Update() {
  const int hints = CoinManager::HintCount();
  const bool offer = hints == 0 && AdManager::instance;
  if (RewardButton && RewardButton->activeSelf() != offer) RewardButton->SetActive(offer);
  // The offer is handled first because it can change while the count stays.
  if (hints == shown_ || !countText) return;
  shown_ = hints;
  countText->SetText(std::to_string(hints));
}

}  // namespace Plumwick::PictureColoring
