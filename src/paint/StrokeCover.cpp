#include "paint/StrokeCover.h"

#include <cmath>

#include "engine/core/Random.h"
#include "paint/Texel.h"
#include "paint/UndoTiles.h"

namespace Plumwick {

StrokeCover::StrokeCover(engine::Image& paintLayer, StrokeMaterial& material)
    : paintLayer_(paintLayer), material_(material), kernel_(material) {}

engine::RectInt StrokeCover::CoveredBox(const PaintData& data, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  engine::Vec2Int start = HeldTexel(data.from, width, height);
  // A scan marks its start texel before any bound is tested; the span drawn runs one
  // column left of the marked texels.
  int x0 = std::min(start.x - 1, static_cast<int>(std::floor(data.stX)));
  int x1 = std::max(start.x, static_cast<int>(std::ceil(data.endX)) - 1);
  int y0 = std::min(start.y, static_cast<int>(std::floor(data.stY)));
  int y1 = std::max(start.y, static_cast<int>(std::ceil(data.endY)) - 1);
  x0 = std::max(x0, 0), x1 = std::min(x1, width - 1);
  y0 = std::max(y0, 0), y1 = std::min(y1, height - 1);
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

engine::RectInt StrokeCover::Line(engine::Vec2 from, engine::Vec2 to, float rad) {
  engine::Vec2 size{static_cast<float>(paintLayer_.width()), static_cast<float>(paintLayer_.height())};
  data_.SetData(from, to, rad, size);
  material_.SetVector("_From", {from.x, from.y, 0, 0});
  material_.SetVector("_To", {to.x, to.y, 0, 0});
  material_.SetVector("_Size", {size.x, size.y, 0, 0});
  material_.SetFloat("_Rad", rad);
  // The pass reads its values at its first row: this is the angle of the stamp.
  material_.SetFloat("_Rotation", engine::Random::Range(0.f, 360.f));
  kernel_.SetPass();
  engine::RectInt box = CoveredBox(data_, paintLayer_.width(), paintLayer_.height());
  engine::RectInt dirty;
  for (int y = box.y; y < box.yMax(); ++y) dirty = engine::RectInt::Union(dirty, DrawLine(y, box.x, box.xMax() - 1));
  return dirty;
}

engine::RectInt StrokeCover::DrawLine(int y, int x0, int x1) {
  if (!kernel_.Reach(y, x0, x1)) return {};
  engine::RectInt span{x0, y, x1 - x0 + 1, 1};
  if (undo_) undo_->Touch(span);
  kernel_.DrawLine(paintLayer_, y, x0, x1);
  return span;
}

}  // namespace Plumwick
