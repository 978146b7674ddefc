#pragma once
// A smaller copy of a picture for a list entry: halved by 2 x 2 averages (sharp lines stay
// smooth; colours weighted by alpha) until it is at most maxSide texels across, keeping its
// proportions. A picture that is small enough already is copied as it is.
#include "engine/render/Image.h"

namespace Plumwick {

engine::Image MakeThumbnail(const engine::Image& source, int maxSide);

}  // namespace Plumwick
