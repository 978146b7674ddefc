#pragma once
// A stroke segment and its box in texel units: the segment's bounding box grown by rad and
// clamped to the canvas. PaintLayer keeps one in its field `data`.
#include "engine/core/Math.h"

namespace Plumwick {

struct PaintData {
  engine::Vec2 from;
  engine::Vec2 to;
  float stY = 0;   // lower row bound
  float stX = 0;   // left column bound
  float endY = 0;  // upper row bound
  float endX = 0;  // right column bound
  float rad = 0;

  // size is the canvas (W, H).
  void SetData(engine::Vec2 vFrom, engine::Vec2 vTo, float vRad, engine::Vec2 size);
};

}  // namespace Plumwick
