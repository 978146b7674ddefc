/*
 * Copies MaxRate once on waking, so later changes to it have no effect.
 */
#include "shell/widgets/FrameRateManager.h"

#include "engine/app/FrameRate.h"

namespace Plumwick {

void FrameRateManager::Awake() {
  engine::FrameRate::vSync = false;
  engine::FrameRate::targetFrameRate = MaxRate;
}

}  // namespace Plumwick
