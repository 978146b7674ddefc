#pragma once
// What the paint screen draws with: the chosen tool (its modes), the brush size, the colour
// and the colours last chosen in the plain and glitter palettes. Choosing a tool applies its
// row of PaintTools to the stroke material and shows its palette in the tool strip; a palette
// item's choice sets the colour, the pattern or the sticker. Both the material and the strip
// belong to the owner (DrawManager) and outlive this.
#include <memory>

#include "engine/core/Math.h"
#include "paint/StrokeMaterial.h"

namespace engine {
class Texture;
}

namespace Plumwick {

struct PaintTool;
class ToolStrip;

class PaintToolState {
 public:
  enum class PlayMode : int32_t { Paint = 0, Pattern = 1, Sticker = 2 };
  enum class DrawMode : int32_t { Brush = 0, Futre = 1, Fill = 2 };
  enum class Mode : int32_t { Draw = 0, Zoom = 1 };
  enum class ColorsMode : int32_t { Glitter = 0, Colors = 1 };

  PaintToolState(StrokeMaterial& material, ToolStrip& strip) : material_(material), strip_(strip) {}
  PaintToolState(const PaintToolState&) = delete;
  PaintToolState& operator=(const PaintToolState&) = delete;

  DrawMode drawMode = DrawMode::Futre;
  PlayMode playMode = PlayMode::Paint;
  Mode mode = Mode::Draw;
  ColorsMode colorsMode = ColorsMode::Colors;
  int _BrushSize = 15;
  int _OldBrushSize = 15;
  engine::Color _color = engine::Color::white();
  engine::Color SelectedGlitterColor = engine::Color::white();
  engine::Color SelectedNormalColor = engine::Color::white();
  std::shared_ptr<engine::Texture> BrushTexture;  // scene data: the brush tool's stamp

  // Applies a tool's row; canvas is the canvas size in texels (a fill covers all of it).
  void Choose(const PaintTool& tool, engine::Vec2Int canvas);
  // Choices of the palette items; each goes back to drawing from the zoom.
  void SetColor(engine::Color cc);
  void SetGlitter(engine::Color cc);
  void SetPattern(const engine::Texture* texture);
  // The size button and its panel have no say over a fill or a sticker.
  bool SizeChoosable() const { return playMode != PlayMode::Sticker && drawMode != DrawMode::Fill; }
  void SetSize(int value);
  // Whether a drag paints on past its press (a sticker stamps once).
  bool PaintsWhileHeld() const { return playMode == PlayMode::Paint || playMode == PlayMode::Pattern; }

 private:
  void ApplyColor(engine::Color cc);
  void PaintWith(StrokeKind kind);
  void BuildStickerPalette();

  StrokeMaterial& material_;
  ToolStrip& strip_;
};

}  // namespace Plumwick
