/*
 * Shows a pattern sprite on a tile and, when chosen, hands its texture to the DrawManager.
 * SetImage comes first, since Choose passes on the texture stored there.
 */
#include "paint/SelectPattern.h"

#include "common/SettingsKeys.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "paint/DrawManager.h"

namespace Plumwick {

void SelectPattern::SetImage(const std::shared_ptr<engine::Sprite>& sprite, bool _LockedByCoins, bool _LockedByAds) {
  PatternTex = sprite ? sprite->texture : nullptr;
  if (PreviewPattern) PreviewPattern->SetSprite(sprite);
  // The ad lock is taken as given, without SelectColor's test for an ad manager.
  SetLocks(_LockedByCoins, _LockedByAds);
}

const char* SelectPattern::UnlockKey() const { return SettingsKeys::UnlockedPattern; }

void SelectPattern::Choose() {
  if (!DrawManager::instance) return;
  DrawManager::instance->SetPattern(PatternTex, GetComponent<engine::ui::RectTransform>());
}

}  // namespace Plumwick
