#pragma once
// The palettes of the paint screen's tool strip: a row of items for each of plain colours,
// glitter, patterns and stickers in one scroll view, of which one shows at a time. The
// coloring scene sets its fields (scene data); the DrawManager has it build, show and scroll
// the palettes. An item's choice goes back to the DrawManager (SelectColor, ...).
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
class Texture;
namespace ui {
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace engine

namespace Plumwick {

class StrokeMaterial;

// The palette a tool shows (its row in PaintTools); colours and glitter put their chosen
// colour on the brush, the pattern and sticker palettes are built on first use, stickers
// stamp and leave the stroke alone.
enum class ToolPalette { Colors, Glitter, Pattern, Sticker };

class ToolStrip {
 public:
  engine::Ref<engine::ui::ScrollRect> ToolsScrollRect;
  engine::Ref<engine::ui::RectTransform> ColorsParent, GlitterParent, PatternParent, StickerParent;
  engine::Prefab ColorPrefab, PatternPrefab, StickerPrefab;
  std::vector<engine::Color32> m_Colors;
  std::shared_ptr<engine::Sprite> GlitterSwatch;  // the look of glitter swatches

  // Builds the plain and glitter palettes once, with their locks; the first colour of each
  // is switched on. False when they were built already.
  bool CreateColors();
  // Builds the pattern palette once from the catalog; the first pattern is switched on and
  // bound to material, so that the first stroke already shows it.
  void BuildPatternPalette(StrokeMaterial& material);
  // Builds the sticker palette once (choosing its first sticker), or chooses the sticker
  // switched on again.
  void BuildStickerPalette(StrokeMaterial& material);

  engine::ui::RectTransform* PaletteOf(ToolPalette palette) const;
  // Hides every palette, then shows this one in the strip.
  void Show(engine::ui::RectTransform* palette);
  void HideAll();
  // Scrolls the strip so that the chosen item sits in the middle, as far as the row allows.
  void BringIntoView(engine::ui::RectTransform* child);
};

}  // namespace Plumwick
