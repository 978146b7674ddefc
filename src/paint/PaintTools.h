#pragma once
// The coloring tools, one row each, in the order of the tool strip: the button (named after
// its handler, so scripts and tests reach it as "Fill", "Futre", ...), the handler it calls,
// its icon (ui/icons/<icon>.png), its tile's colour, the sound it answers with and the
// stroke it paints. The strip's rows and columns follow from the number of rows here, so a
// new tool is one row and its handler.
#include <span>

#include "common/SoundManager.h"
#include "engine/core/Math.h"
#include "paint/DrawManager.h"
#include "paint/PaintTheme.h"
#include "paint/StrokeMaterial.h"

namespace Plumwick {

struct PaintTool {
  const char* name;
  void (DrawManager::*handler)();
  const char* icon;
  engine::Color colour;
  SoundManager::Sound sound;
  StrokeKind stroke;
};

class PaintTools {
 public:
  static constexpr PaintTool Table[] = {
      {"Fill", &DrawManager::Fill, "bucket", PaintTheme::Coral, SoundManager::Sound::FillMode, StrokeKind::Plain},
      {"Futre", &DrawManager::Futre, "marker", PaintTheme::Sunflower, SoundManager::Sound::MarkerMode, StrokeKind::Plain},
      {"Brush", &DrawManager::Brush, "brush", PaintTheme::Sky, SoundManager::Sound::BrushMode, StrokeKind::Brush},
      {"GlitterMode", &DrawManager::GlitterMode, "glitter", PaintTheme::Lilac, SoundManager::Sound::GlitterMode,
       StrokeKind::Glitter},
      {"PatternMode", &DrawManager::PatternMode, "pattern", PaintTheme::Mint, SoundManager::Sound::PatternMode,
       StrokeKind::Pattern},
      {"StickerMode", &DrawManager::StickerMode, "sticker", PaintTheme::Peach, SoundManager::Sound::StickerMode,
       StrokeKind::Sticker},
  };
  static constexpr int Count = static_cast<int>(std::size(Table));

  static std::span<const PaintTool> All() { return Table; }
  // The row of a handler; the first row for a handler that has none.
  static const PaintTool& Of(void (DrawManager::*handler)());
};

}  // namespace Plumwick
