#pragma once
// The templates of the tool strip's items (DrawManager's ColorPrefab, PatternPrefab and
// StickerPrefab): a round swatch (its first child holds the image, toggle and SelectColor), a
// pattern tile and a sticker tile, each 150 units across, with a selection halo (the toggle's
// graphic, shown while chosen) and the two lock badges, hidden until a lock is set: a veil
// with a padlock and a coin price tag for coins, a play badge for advertisements.
#include <memory>

#include "engine/core/Prefab.h"

namespace engine {
class Sprite;
}

namespace Plumwick {

struct PaintSprites;

struct PaletteIcons {
  std::shared_ptr<engine::Sprite> coin, lock, ad;
};

class PaletteTemplates {
 public:
  static constexpr float kItemSize = 150;

  static engine::Prefab Swatch(const PaintSprites& sprites, const PaletteIcons& icons);
  static engine::Prefab Pattern(const PaintSprites& sprites, const PaletteIcons& icons);
  static engine::Prefab Sticker(const PaintSprites& sprites, const PaletteIcons& icons);
};

}  // namespace Plumwick
