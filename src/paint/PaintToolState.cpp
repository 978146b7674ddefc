/*
 * Turns a tool's table row or a palette choice into stroke material settings, and keeps the modes
 * and colours beside them. `Choose` sets the modes and size before it shows the palette and
 * restores that palette's last colour; the setters change one choice and leave the zoom.
 */
#include "paint/PaintToolState.h"

#include "engine/render/Texture.h"
#include "paint/PaintTools.h"
#include "paint/ToolStrip.h"

namespace Plumwick {
namespace {

constexpr int kStickerSize = 50;  // radius: a stamp 100 texels across

float PlayModeOf(StrokeKind kind) { return static_cast<float>(kind); }

}  // namespace

void PaintToolState::PaintWith(StrokeKind kind) { material_.SetFloat("_PlayMode", PlayModeOf(kind)); }

void PaintToolState::Choose(const PaintTool& tool, engine::Vec2Int canvas) {
  mode = Mode::Draw;
  playMode = tool.playMode;
  if (tool.drawMode) drawMode = *tool.drawMode;
  if (tool.colorsMode) colorsMode = *tool.colorsMode;
  // Only `_BrushSize` is overwritten, 786432 for a 1024 x 768 canvas; `_OldBrushSize` still holds
  // the chosen size for the next tool.
  if (tool.size == ToolSize::WholePicture) _BrushSize = canvas.x * canvas.y;
  if (tool.size == ToolSize::Chosen) _BrushSize = _OldBrushSize;
  strip_.Show(strip_.PaletteOf(tool.palette));
  if (tool.palette == ToolPalette::Colors) ApplyColor(SelectedNormalColor);
  if (tool.palette == ToolPalette::Glitter) ApplyColor(SelectedGlitterColor);
  // Stickers are left out here because `BuildStickerPalette` sets their stroke kind after building
  // the palette.
  if (tool.palette != ToolPalette::Sticker) PaintWith(tool.stroke);
  if (tool.stroke == StrokeKind::Brush) material_.SetTexture("_BrushTex", BrushTexture ? &BrushTexture->image() : nullptr);
  if (tool.palette == ToolPalette::Pattern) strip_.BuildPatternPalette(material_);
  if (tool.palette == ToolPalette::Sticker) BuildStickerPalette();
}

void PaintToolState::ApplyColor(engine::Color cc) {
  material_.SetColor("_Color", cc);
  _color = cc;
}

void PaintToolState::SetColor(engine::Color cc) {
  mode = Mode::Draw;
  colorsMode = ColorsMode::Colors;
  // With `Fill` neither branch runs, so the stroke kind stays as `Choose` set it.
  if (drawMode == DrawMode::Brush) PaintWith(StrokeKind::Brush);
  else if (drawMode == DrawMode::Futre) PaintWith(StrokeKind::Plain);
  SelectedNormalColor = cc;
  ApplyColor(cc);
}

void PaintToolState::SetGlitter(engine::Color cc) {
  mode = Mode::Draw;
  colorsMode = ColorsMode::Glitter;
  PaintWith(StrokeKind::Glitter);
  SelectedGlitterColor = cc;
  ApplyColor(cc);
}

void PaintToolState::SetPattern(const engine::Texture* texture) {
  mode = Mode::Draw;
  material_.SetTexture("_PatterneTex", texture ? &texture->image() : nullptr);
}

void PaintToolState::SetSize(int value) {
  // Writing both lets the choice survive a fill or a sticker: from 15, the sticker tool sets 50,
  // and the marker then brings back 15.
  _BrushSize = _OldBrushSize = value;
  mode = Mode::Draw;
}

void PaintToolState::BuildStickerPalette() {
  strip_.BuildStickerPalette(material_);
  PaintWith(StrokeKind::Sticker);
  _BrushSize = kStickerSize;
}

}  // namespace Plumwick
