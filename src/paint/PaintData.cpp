/*
 * Stores a segment and derives its clamped box: x from 10 to 30 with rad 5 on a width of 32 gives
 * 5..32.
 */
#include "paint/PaintData.h"

#include <algorithm>

namespace Plumwick {

void PaintData::SetData(engine::Vec2 vFrom, engine::Vec2 vTo, float vRad, engine::Vec2 size) {
  from = vFrom;
  to = vTo;
  rad = vRad;
  stY = std::clamp(std::min(from.y, to.y) - rad, 0.f, size.y);
  stX = std::clamp(std::min(from.x, to.x) - rad, 0.f, size.x);
  endY = std::clamp(std::max(from.y, to.y) + rad, 0.f, size.y);
  endX = std::clamp(std::max(from.x, to.x) + rad, 0.f, size.x);
}

}  // namespace Plumwick
