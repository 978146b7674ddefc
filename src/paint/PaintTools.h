#pragma once
// The coloring tools, one row each, in the order of the tool strip: the button (named after
// its handler, so scripts and tests reach it as "Fill", "Futre", ...), the handler it calls,
// its icon (ui/icons/<icon>.png), its tile's colour, the sound it answers with, the stroke it
// paints, and the state choosing it sets (PaintToolState::Choose applies the row). The strip's
// rows and columns follow from the number of rows here, so a new tool is one row and its
// one-line handler.
#include <optional>
#include <span>

#include "common/SoundManager.h"
#include "engine/core/Math.h"
#include "paint/DrawManager.h"
#include "paint/PaintToolState.h"
#include "paint/StrokeMaterial.h"
#include "ui/Theme.h"

namespace Plumwick {

// The brush size a tool paints with: the whole picture (a fill), the child's chosen size, or
// whatever it was (stickers ignore it).
enum class ToolSize { WholePicture, Chosen, Unchanged };

struct PaintTool {
  const char* name;
  void (DrawManager::*handler)();
  const char* icon;
  engine::Color colour;
  SoundManager::Sound sound;
  StrokeKind stroke;
  PaintToolState::PlayMode playMode;
  std::optional<PaintToolState::DrawMode> drawMode;  // none: kept
  std::optional<PaintToolState::ColorsMode> colorsMode;  // none: kept
  ToolPalette palette;
  ToolSize size;
};

class PaintTools {
 public:
  using Play = PaintToolState::PlayMode;
  using Draw = PaintToolState::DrawMode;
  using Colors = PaintToolState::ColorsMode;
  using Sound = SoundManager::Sound;
  static constexpr PaintTool Table[] = {
      {"Fill", &DrawManager::Fill, "bucket", Theme::Pastel::Coral, Sound::FillMode, StrokeKind::Plain, Play::Paint,
       Draw::Fill, Colors::Colors, ToolPalette::Colors, ToolSize::WholePicture},
      {"Futre", &DrawManager::Futre, "marker", Theme::Pastel::Sunflower, Sound::MarkerMode, StrokeKind::Plain,
       Play::Paint, Draw::Futre, Colors::Colors, ToolPalette::Colors, ToolSize::Chosen},
      {"Brush", &DrawManager::Brush, "brush", Theme::Pastel::Sky, Sound::BrushMode, StrokeKind::Brush, Play::Paint,
       Draw::Brush, Colors::Colors, ToolPalette::Colors, ToolSize::Chosen},
      {"GlitterMode", &DrawManager::GlitterMode, "glitter", Theme::Pastel::Lilac, Sound::GlitterMode,
       StrokeKind::Glitter, Play::Paint, Draw::Futre, Colors::Glitter, ToolPalette::Glitter, ToolSize::Chosen},
      {"PatternMode", &DrawManager::PatternMode, "pattern", Theme::Pastel::Mint, Sound::PatternMode,
       StrokeKind::Pattern, Play::Pattern, Draw::Futre, std::nullopt, ToolPalette::Pattern, ToolSize::Chosen},
      {"StickerMode", &DrawManager::StickerMode, "sticker", Theme::Pastel::Peach, Sound::StickerMode,
       StrokeKind::Sticker, Play::Sticker, std::nullopt, std::nullopt, ToolPalette::Sticker, ToolSize::Unchanged},
  };
  static constexpr int Count = static_cast<int>(std::size(Table));

  static std::span<const PaintTool> All() { return Table; }
  // The row of a handler; the first row for a handler that has none.
  static const PaintTool& Of(void (DrawManager::*handler)());
};

}  // namespace Plumwick
