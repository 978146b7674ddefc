#pragma once
// The templates of the tool strip's items (ToolStrip's ColorPrefab, PatternPrefab and
// StickerPrefab): a round swatch (its first child holds the image, toggle and SelectColor), a
// pattern tile and a sticker tile, each 150 units across, with a selection halo (the toggle's
// graphic, shown while chosen) and the two lock badges, hidden until a lock is set: a veil
// with a padlock and a coin price tag for coins, a play badge for advertisements.
#include "engine/core/Prefab.h"

namespace Plumwick {

class PaletteTemplates {
 public:
  static constexpr float kItemSize = 150;

  static engine::Prefab Swatch();
  static engine::Prefab Pattern();
  static engine::Prefab Sticker();
};

}  // namespace Plumwick
