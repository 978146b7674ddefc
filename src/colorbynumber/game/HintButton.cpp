#include "colorbynumber/game/HintButton.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "shell/CoinManager.h"

namespace Plumwick::PictureColoring {

void HintButton::Update() {
  const int hints = CoinManager::HintCount();
  if (RewardButton) RewardButton->SetActive(false);  // no ad manager: no hint for an advertisement
  if (hints == shown_ || !countText) return;
  shown_ = hints;
  countText->SetText(std::to_string(hints));
}

}  // namespace Plumwick::PictureColoring
