/*
 * Keeps one sticker's texture and the material it stamps through. SetImage stores both, Choose
 * tells the DrawManager and moves the selection, and Chose binds the texture.
 */
#include "paint/SelectSticker.h"

#include "common/SettingsKeys.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "paint/DrawManager.h"
#include "paint/StrokeMaterial.h"

namespace Plumwick {

void SelectSticker::SetImage(const std::shared_ptr<engine::Sprite>& sprite, StrokeMaterial* m, bool _LockedByCoins,
                             bool _LockedByAds) {
  if (image) image->SetSprite(sprite);
  StickerTex = sprite ? sprite->texture : nullptr;
  Mat = m;
  SetLocks(_LockedByCoins, _LockedByAds);
}

void SelectSticker::Chose() {
  Selected = true;
  // A missing texture is passed on as a null image; the call is not skipped.
  if (Mat) Mat->SetTexture("_BrushTex", StickerTex ? &StickerTex->image() : nullptr);
  rectTransform = GetComponent<engine::ui::RectTransform>();
}

const char* SelectSticker::UnlockKey() const { return SettingsKeys::UnlockedSticker; }

void SelectSticker::Choose() {
  if (!DrawManager::instance) return;
  DrawManager::instance->SetSticker(GetComponent<engine::ui::RectTransform>());
  engine::Object* content = gameObject()->parent();
  // This item is a child of content too, so the loop clears it as well; Chose has to come after it
  // to leave this one selected.
  for (int i = 0; i < content->childCount(); ++i)
    if (auto* other = content->GetChild(i)->GetComponent<SelectSticker>()) other->Selected = false;
  Chose();
}

}  // namespace Plumwick
