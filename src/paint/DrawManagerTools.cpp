// DrawManager: the tool operations, the palette choices, the size and zoom buttons.
#include "common/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "paint/DrawManager.h"
#include "paint/PaintTools.h"

namespace Plumwick {
namespace {

constexpr int kStickerSize = 50;  // radius: a stamp 100 texels across

// The material takes the kind as a float, so the numeric values of StrokeKind are part of what
// "_PlayMode" means and cannot be reordered on one side alone.
float PlayModeOf(StrokeKind kind) { return static_cast<float>(kind); }

}  // namespace

// Finds a tool's row by the address of its button handler. A handler without a row gets the first
// one, so the table must not be empty.
const PaintTool& PaintTools::Of(void (DrawManager::*handler)()) {
  for (const PaintTool& tool : Table)
    if (tool.handler == handler) return tool;
  return Table[0];
}

void DrawManager::PaintWith(StrokeKind kind) { _blitMaterial.SetFloat("_PlayMode", PlayModeOf(kind)); }

// Set-up chooses the marker before the child has done anything: silently.
void DrawManager::Choose(const PaintTool& tool) {
  if (Drawing) SoundManager::Play(tool.sound);
  mode = Mode::Draw;
  playMode = tool.playMode;
  // An empty drawMode or colorsMode in the row keeps the one of the tool before.
  if (tool.drawMode) drawMode = *tool.drawMode;
  if (tool.colorsMode) colorsMode = *tool.colorsMode;
  // Taken as a radius, W x H reaches across the canvas from any texel: 800 x 600 gives 480000,
  // while the diagonal is 1000. _OldBrushSize is left alone, so the chosen size survives the fill
  // tool.
  if (tool.size == ToolSize::WholePicture) _BrushSize = TextureDimensions.x * TextureDimensions.y;
  if (tool.size == ToolSize::Chosen) _BrushSize = _OldBrushSize;
  toolStrip.Show(toolStrip.PaletteOf(tool.palette));
  // Normal and glitter paint each remember their own last colour, and choosing the tool again
  // brings it back.
  if (tool.palette == ToolPalette::Colors) ApplyColor(SelectedNormalColor);
  if (tool.palette == ToolPalette::Glitter) ApplyColor(SelectedGlitterColor);
  // For stickers BuildStickerPalette sets "_PlayMode" itself, after the palette is built.
  if (tool.palette != ToolPalette::Sticker) PaintWith(tool.stroke);
  if (tool.stroke == StrokeKind::Brush) _blitMaterial.SetTexture("_BrushTex", BrushTexture ? &BrushTexture->image() : nullptr);
  if (tool.palette == ToolPalette::Pattern) toolStrip.BuildPatternPalette(_blitMaterial);
  if (tool.palette == ToolPalette::Sticker) BuildStickerPalette();
}

// Each handler passes its own address as the key to its table row, so a new tool needs both a
// handler and a row.
void DrawManager::Fill() { Choose(PaintTools::Of(&DrawManager::Fill)); }
void DrawManager::Futre() { Choose(PaintTools::Of(&DrawManager::Futre)); }
void DrawManager::Brush() { Choose(PaintTools::Of(&DrawManager::Brush)); }
void DrawManager::GlitterMode() { Choose(PaintTools::Of(&DrawManager::GlitterMode)); }
void DrawManager::PatternMode() { Choose(PaintTools::Of(&DrawManager::PatternMode)); }
void DrawManager::StickerMode() { Choose(PaintTools::Of(&DrawManager::StickerMode)); }

// Line sends _color to the material again before each segment, so a colour set on the material
// alone would be lost at the next stroke.
void DrawManager::ApplyColor(engine::Color cc) {
  _blitMaterial.SetColor("_Color", cc);
  _color = cc;
}

void DrawManager::SetColor(engine::Color cc, engine::ui::RectTransform* _To) {
  // With drawMode Fill neither branch applies and "_PlayMode" stays as it was.
  if (drawMode == DrawMode::Brush) _blitMaterial.SetFloat("_PlayMode", PlayModeOf(StrokeKind::Brush));
  else if (drawMode == DrawMode::Futre) _blitMaterial.SetFloat("_PlayMode", PlayModeOf(StrokeKind::Plain));
  SelectedNormalColor = cc;
  ApplyColor(cc);
  toolStrip.BringIntoView(_To);
}

void DrawManager::SetGlitter(engine::Color cc, engine::ui::RectTransform* _To) {
  _blitMaterial.SetFloat("_PlayMode", PlayModeOf(StrokeKind::Glitter));
  SelectedGlitterColor = cc;
  ApplyColor(cc);
  toolStrip.BringIntoView(_To);
}

void DrawManager::SetPattern(const std::shared_ptr<engine::Texture>& texture, engine::ui::RectTransform* _To) {
  _blitMaterial.SetTexture("_PatterneTex", texture ? &texture->image() : nullptr);
  toolStrip.BringIntoView(_To);
}

void DrawManager::SetSticker(engine::ui::RectTransform* _To) { toolStrip.BringIntoView(_To); }

void DrawManager::SizeValue(int value) {
  // Stickers and the fill have sizes of their own, so the size buttons do nothing for them.
  if (playMode == PlayMode::Sticker || drawMode == DrawMode::Fill) return;
  // _OldBrushSize is the copy that outlasts other tools: after choosing 20, a sticker sets
  // _BrushSize to 50, and the next tool with ToolSize::Chosen takes 20 back.
  _BrushSize = _OldBrushSize = value;
  mode = Mode::Draw;
  SoundManager::Play(SoundManager::Sound::Click);
}

void DrawManager::ShowBrushSizePanel() {
  if (playMode == PlayMode::Sticker || drawMode == DrawMode::Fill) return;
  if (BrushSizePanel) BrushSizePanel->SetActive(true);
  SoundManager::Play(SoundManager::Sound::PaintSize);
}

void DrawManager::ActiverZoom() {
  SoundManager::Play(SoundManager::Sound::zoom);
  // Update ignores the pointer for painting in this mode; choosing a tool or a brush size returns
  // to Draw.
  mode = Mode::Zoom;
  if (BrushSizePanel) BrushSizePanel->SetActive(false);
}

void DrawManager::BuildStickerPalette() {
  toolStrip.BuildStickerPalette(_blitMaterial);
  _blitMaterial.SetFloat("_PlayMode", static_cast<float>(StrokeKind::Sticker));
  _BrushSize = kStickerSize;
}

}  // namespace Plumwick
