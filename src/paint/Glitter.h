#pragma once
// The look of glitter paint: the base colour broken into small flakes that each catch the
// light differently, a few flakes lit up, and scattered four-point glints. Everything derives
// from the texel position, so painting a texel again gives the same texel (strokes that
// overlap do not flicker) and a stroke looks the same wherever it is redrawn.
#include "engine/core/Math.h"

namespace Plumwick {

engine::Color32 GlitterTexel(engine::Color32 base, int x, int y);

}  // namespace Plumwick
