#pragma once
// One sticker of the tool strip; Index is its position in SPManager's stickers (stored under
// "UnlockedSticker"). Choosing it makes StickerTex the stamp ("_BrushTex" of Mat) and marks
// it Selected, so that choosing the sticker tool again re-binds it after another tool
// replaced "_BrushTex".
#include <memory>

#include "engine/core/Ref.h"
#include "paint/PaletteItem.h"

namespace engine {
class Sprite;
class Texture;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace Plumwick {

class StrokeMaterial;

class SelectSticker : public PaletteItem {
 public:
  std::shared_ptr<engine::Texture> StickerTex;
  bool Selected = false;
  engine::Ref<engine::ui::RectTransform> rectTransform;
  // The stroke material of the scene's DrawManager, which outlives the palette.
  StrokeMaterial* Mat = nullptr;
  engine::Ref<engine::ui::Image> image;

  void SetImage(const std::shared_ptr<engine::Sprite>& sprite, StrokeMaterial* m, bool _LockedByCoins,
                bool _LockedByAds);
  void Chose();

 protected:
  const char* UnlockKey() const override;
  void Choose() override;
};

}  // namespace Plumwick
