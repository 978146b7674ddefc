// DrawManager: the tool operations, the palette choices, the size and zoom buttons.
#include <algorithm>

#include "common/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "paint/DrawManager.h"
#include "paint/PaintTools.h"

namespace Plumwick {
namespace {

constexpr float kBringIntoViewSeconds = 0.2f;

float PlayModeOf(StrokeKind kind) { return static_cast<float>(kind); }

}  // namespace

const PaintTool& PaintTools::Of(void (DrawManager::*handler)()) {
  for (const PaintTool& tool : Table)
    if (tool.handler == handler) return tool;
  return Table[0];
}

void DrawManager::PaintWith(StrokeKind kind) { _blitMaterial.SetFloat("_PlayMode", PlayModeOf(kind)); }

engine::ui::RectTransform* DrawManager::PaletteOf(ToolPalette palette) const {
  switch (palette) {
    case ToolPalette::Colors: return ColorsParent.get();
    case ToolPalette::Glitter: return GlitterParent.get();
    case ToolPalette::Pattern: return PatternParent.get();
    case ToolPalette::Sticker: return StickerParent.get();
  }
  return nullptr;
}

// Set-up chooses the marker before the child has done anything: silently.
void DrawManager::Choose(const PaintTool& tool) {
  if (Drawing) SoundManager::Play(tool.sound);
  mode = Mode::Draw;
  playMode = tool.playMode;
  if (tool.drawMode) drawMode = *tool.drawMode;
  if (tool.colorsMode) colorsMode = *tool.colorsMode;
  if (tool.size == ToolSize::WholePicture) _BrushSize = TextureDimensions.x * TextureDimensions.y;
  if (tool.size == ToolSize::Chosen) _BrushSize = _OldBrushSize;
  ShowPalette(PaletteOf(tool.palette));
  if (tool.palette == ToolPalette::Colors) ApplyColor(SelectedNormalColor);
  if (tool.palette == ToolPalette::Glitter) ApplyColor(SelectedGlitterColor);
  if (tool.palette != ToolPalette::Sticker) PaintWith(tool.stroke);
  if (tool.stroke == StrokeKind::Brush) _blitMaterial.SetTexture("_BrushTex", BrushTexture ? &BrushTexture->image() : nullptr);
  if (tool.palette == ToolPalette::Pattern) BuildPatternPalette();
  if (tool.palette == ToolPalette::Sticker) BuildStickerPalette();
}

void DrawManager::Fill() { Choose(PaintTools::Of(&DrawManager::Fill)); }
void DrawManager::Futre() { Choose(PaintTools::Of(&DrawManager::Futre)); }
void DrawManager::Brush() { Choose(PaintTools::Of(&DrawManager::Brush)); }
void DrawManager::GlitterMode() { Choose(PaintTools::Of(&DrawManager::GlitterMode)); }
void DrawManager::PatternMode() { Choose(PaintTools::Of(&DrawManager::PatternMode)); }
void DrawManager::StickerMode() { Choose(PaintTools::Of(&DrawManager::StickerMode)); }

void DrawManager::ApplyColor(engine::Color cc) {
  _blitMaterial.SetColor("_Color", cc);
  _color = cc;
}

void DrawManager::SetColor(engine::Color cc, engine::ui::RectTransform* _To) {
  if (drawMode == DrawMode::Brush) _blitMaterial.SetFloat("_PlayMode", PlayModeOf(StrokeKind::Brush));
  else if (drawMode == DrawMode::Futre) _blitMaterial.SetFloat("_PlayMode", PlayModeOf(StrokeKind::Plain));
  SelectedNormalColor = cc;
  ApplyColor(cc);
  BringIntoView(_To);
}

void DrawManager::SetGlitter(engine::Color cc, engine::ui::RectTransform* _To) {
  _blitMaterial.SetFloat("_PlayMode", PlayModeOf(StrokeKind::Glitter));
  SelectedGlitterColor = cc;
  ApplyColor(cc);
  BringIntoView(_To);
}

void DrawManager::SetPattern(const std::shared_ptr<engine::Texture>& texture, engine::ui::RectTransform* _To) {
  _blitMaterial.SetTexture("_PatterneTex", texture ? &texture->image() : nullptr);
  BringIntoView(_To);
}

void DrawManager::SetSticker(engine::ui::RectTransform* _To) { BringIntoView(_To); }

void DrawManager::SizeValue(int value) {
  if (playMode == PlayMode::Sticker || drawMode == DrawMode::Fill) return;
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
  mode = Mode::Zoom;
  if (BrushSizePanel) BrushSizePanel->SetActive(false);
}

void DrawManager::DisableAllColorParent() {
  engine::ui::RectTransform* viewport = ToolsScrollRect ? ToolsScrollRect->viewport.get() : nullptr;
  if (!viewport) return;
  engine::Object* view = viewport->gameObject();
  for (int i = 0; i < view->childCount(); ++i) view->GetChild(i)->SetActive(false);
}

void DrawManager::ShowPalette(engine::ui::RectTransform* palette) {
  DisableAllColorParent();
  if (!palette || !ToolsScrollRect) return;
  palette->gameObject()->SetActive(true);
  ToolsScrollRect->content = palette;
}

// Scrolls the strip so that the chosen item sits in the middle of the viewport, as far as the
// content allows (the content is anchored and pivoted at the viewport's left edge).
void DrawManager::BringIntoView(engine::ui::RectTransform* child) {
  if (!child || !ToolsScrollRect || !ToolsScrollRect->content || !ToolsScrollRect->viewport) return;
  engine::ui::Canvas::ForceUpdateCanvases();
  engine::ui::RectTransform* content = ToolsScrollRect->content.get();
  const float viewWidth = ToolsScrollRect->viewport->rect().width;
  const float childCentre = child->gameObject()->localPosition.x - content->rect().x;
  const float lowest = std::min(0.f, viewWidth - content->rect().width);
  const float target = std::clamp(viewWidth / 2 - childCentre, lowest, 0.f);
  engine::Tweens::Kill(content);
  engine::Tweens::To<float>(
      content, [content] { return content->anchoredPosition().x; },
      [content](float x) { content->SetAnchoredPositionX(x); }, target, kBringIntoViewSeconds);
}

}  // namespace Plumwick
