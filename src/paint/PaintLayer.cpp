/*
 * Paints strokes into the CPU image of `_renderTexture` and refreshes the display copy only where
 * something changed. The outline capture comes first, because the canvas size, the region fill and
 * the blank picture all come from it; `Start` then builds the stroke cover and the undo store over
 * the same image. A press picks its region with `FillArea`, which binds a mask to the stroke
 * material, and `Line` then draws with that material. `SaveUndo` belongs before the press, so that
 * undo returns to the state before it.
 */
#include "paint/PaintLayer.h"

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "paint/OutlinePicture.h"
#include "paint/RegionFill.h"
#include "paint/StrokeCover.h"
#include "paint/Texel.h"
#include "paint/UndoTiles.h"

namespace Plumwick {

// Both are defined here because the `unique_ptr` members point to types the header only declares;
// destroying them needs the complete types included above.
PaintLayer::PaintLayer() = default;
PaintLayer::~PaintLayer() = default;

engine::Vec2Int PaintLayer::Size() const {
  return _MaskTex ? engine::Vec2Int{_MaskTex->image().width(), _MaskTex->image().height()} : engine::Vec2Int{};
}

void PaintLayer::CaptureOutline(engine::Texture& rendered) {
  _MaskTex = std::make_shared<engine::Texture>(rendered.width(), rendered.height());
  if (!engine::Graphics::CopyTexture(rendered, *_MaskTex)) {
    engine::Log::Warn("Coloring: the picture could not be captured; the canvas starts blank");
    _MaskTex->image().Fill({255, 255, 255, 255});
  }
  // The fill is built on `*outline_` and the material holds a raw pointer to it, so whatever
  // replaces the outline must renew both.
  outline_ = std::make_unique<OutlinePicture>(_MaskTex->image(), _Tollerance);
  regionFill_ = std::make_unique<RegionFill>(*outline_);
  _blitMaterial.SetTexture("_OutlineTex", outline_.get());
}

void PaintLayer::Start(const engine::Texture* artwork) {
  const engine::Vec2Int size = Size();
  _renderTexture->Resize(size.x, size.y);
  engine::Image& layer = _renderTexture->image();
  if (artwork && !artwork->image().empty()) {
    const engine::Image& saved = artwork->image();
    layer = saved.width() == size.x && saved.height() == size.y ? saved : saved.Resized(size.x, size.y);
    CompositeMaterial::LayOutline(layer, *outline_);
  } else {
    layer = _MaskTex->image();
  }
  _renderTexture->Apply();
  // `layer` is a reference to the texture's own image, so the cover, the undo store and the final
  // material all work on the pixels that later strokes change.
  cover_ = std::make_unique<StrokeCover>(layer, _blitMaterial);
  undo_ = std::make_unique<UndoTiles>(layer);
  cover_->SetUndo(undo_.get());
  _FinalMaterial.SetTexture("_MainTex", &layer);
  _FinalMaterial.SetTexture("_OutlineTex", outline_.get());
}

void PaintLayer::FillArea(engine::Vec2 position) {
  const engine::Vec2Int size = Size();
  const engine::Vec2Int t = HeldTexel(position, size.x, size.y);
  // The latest region is tried first, then the remembered background; only a press outside both
  // pays for a new fill.
  if (regionFill_->mask().CheckPixel(t.x, t.y)) {
    engine::Log::Debug("already Fill it");
    _blitMaterial.SetTexture("_MaskTex", &regionFill_->mask());
  } else if (BackgroundArea && BackgroundArea->CheckPixel(t.x, t.y)) {
    engine::Log::Debug("Background Area already Fill it");
    _blitMaterial.SetTexture("_MaskTex", &*BackgroundArea);
  } else {
    FillMask(position, position);
    _blitMaterial.SetTexture("_MaskTex", &regionFill_->mask());
    engine::Log::Debug("Fill New Area");
  }
  // Texel (1, 1) stands for the background. The mask is copied because the next new fill replaces
  // it: after background, then flower, a second background press finds this copy.
  if (!BackgroundArea && regionFill_->mask().CheckPixel(1, 1)) {
    engine::Log::Debug("is Background Area");
    BackgroundArea = regionFill_->mask();
  }
}

void PaintLayer::FillMask(engine::Vec2 from, engine::Vec2 to) {
  const engine::Vec2Int texels = Size();
  const engine::Vec2 size{static_cast<float>(texels.x), static_cast<float>(texels.y)};
  data.SetData(from, to, size.x * size.y, size);
  const engine::Vec2Int t = HeldTexel(from, texels.x, texels.y);
  regionFill_->FillMask({static_cast<float>(t.x), static_cast<float>(t.y)});
}

void PaintLayer::Line(engine::Vec2 from, engine::Vec2 to, engine::Color colour, int brushSize) {
  if (!cover_) return;
  _blitMaterial.SetColor("_Color", colour);
  const engine::RectInt changed = cover_->Line(from, to, static_cast<float>(brushSize));
  data = cover_->data();
  if (!changed.empty()) _renderTexture->Apply(changed);
}

const RegionMask* PaintLayer::finalMask() const { return regionFill_ ? &regionFill_->mask() : nullptr; }

void PaintLayer::SaveUndo() {
  if (undo_) undo_->SaveUndo();
}

bool PaintLayer::Undo() {
  // The count is 0 before `Start` too, so this also guards the use of `undo_` below.
  if (UndoCount() == 0) return false;
  const engine::RectInt changed = undo_->Undo();
  if (!changed.empty()) _renderTexture->Apply(changed);
  return true;
}

bool PaintLayer::Clear() {
  if (!_MaskTex || !undo_) return false;
  engine::Image& layer = _renderTexture->image();
  // The step is opened and the whole canvas marked as touched before the overwrite; afterwards the
  // old painting would be gone.
  undo_->SaveUndo();
  undo_->Touch({0, 0, layer.width(), layer.height()});
  layer = _MaskTex->image();
  _renderTexture->Apply();
  return true;
}

int PaintLayer::UndoCount() const { return undo_ ? undo_->UndoCount() : 0; }

engine::Image PaintLayer::FinishedPicture() const {
  engine::Image picture;
  _FinalMaterial.Blit(picture);
  return picture;
}

}  // namespace Plumwick
