/*
 * Turns a tap on a swatch into a paint colour: CanTap refuses it without a DrawManager and plays
 * the sound, and Choose hands over the image's colour as glitter or plain paint.
 */
#include "paint/SelectColor.h"

#include "ads/AdManager.h"
#include "common/SettingsKeys.h"
#include "common/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "paint/DrawManager.h"

namespace Plumwick {

void SelectColor::LockColor(bool _LockedByCoins, bool _LockedByAds) {
  SetLocks(_LockedByCoins, _LockedByAds && AdManager::instance);
}

const char* SelectColor::UnlockKey() const { return SettingsKeys::UnlockedColors; }

bool SelectColor::CanTap() {
  if (!DrawManager::instance) return false;
  SoundManager::Play(SoundManager::Sound::SelectColor);
  return true;
}

void SelectColor::Choose() {
  DrawManager& draw = *DrawManager::instance;
  const engine::Color colour = _image->color();
  // The swatch sits one level below the strip's item, so the parent's rectangle is passed.
  auto* item = gameObject()->parent()->GetComponent<engine::ui::RectTransform>();
  if (isGlitter) draw.SetGlitter(colour, item);
  else draw.SetColor(colour, item);
}

}  // namespace Plumwick
