#pragma once
// The stroke cover: draws one segment into the paint layer with pass 0 of the stroke
// material. The segment's box (PaintData: its bounding box grown by the radius, clamped to
// the canvas) gets one row span per texel row, each shaded by the kernel, which leaves every
// texel outside the stroke or outside the region mask as it was. The cost grows with the box
// and the stroke, never with the canvas: no per-canvas flags are cleared or allocated.
//
// Line() sets "_From", "_To", "_Size", "_Rad" and "_Rotation" (a random angle from 0 to 360,
// engine::Random: the angle of a sticker stamp) and activates the pass. The other values
// ("_MaskTex", "_OutlineTex", "_Color", "_PlayMode", "_FirstPos", the textures) are the
// caller's to set beforehand. With an UndoTiles attached, the tiles of every row are saved
// before the row is written.
#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "paint/PaintData.h"
#include "paint/StrokeKernel.h"
#include "paint/StrokeMaterial.h"

namespace Plumwick {

class UndoTiles;

class StrokeCover {
 public:
  // The paint layer and the material must outlive the cover.
  StrokeCover(engine::Image& paintLayer, StrokeMaterial& material);
  StrokeCover(const StrokeCover&) = delete;
  StrokeCover& operator=(const StrokeCover&) = delete;

  void SetUndo(UndoTiles* undo) { undo_ = undo; }

  // `Line` (from, to) with radius rad (texel units; from is held inside the canvas). Returns
  // the rectangle of the paint layer that may have changed, empty when nothing could.
  engine::RectInt Line(engine::Vec2 from, engine::Vec2 to, float rad);
  // The box of the last segment.
  const PaintData& data() const { return data_; }

  // Texels of a canvas width x height that the scans of a box cover, starting at the texel
  // under from: the rows floor(stY) .. ceil(endY) - 1, each from floor(stX) to ceil(endX) - 1.
  static engine::RectInt CoveredBox(const PaintData& data, int width, int height);

 private:
  engine::RectInt DrawLine(int y, int x0, int x1);

  engine::Image& paintLayer_;
  StrokeMaterial& material_;
  StrokeKernel kernel_;
  UndoTiles* undo_ = nullptr;
  PaintData data_;
};

}  // namespace Plumwick
