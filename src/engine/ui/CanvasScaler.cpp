/*
 * Turns a screen size into a canvas scale, either fixed or from the width and height ratios to the
 * reference.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFor(Vec2 screenPixels) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  return ScaleWithScreenSize(screenPixels, referenceResolution, screenMatchMode, matchWidthOrHeight);
}

float CanvasScaler::ScaleWithScreenSize(Vec2 screen, Vec2 reference, ScreenMatchMode mode, float match) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  const float sx = screen.x / reference.x, sy = screen.y / reference.y;
  switch (mode) {
    // For 1080x2400 against 1080x1920 the ratios are 1 and 1.25: Expand takes 1, Shrink 1.25.
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // Ratios 4 and 1 at match 0.5 average to log 1, so scale 2.
  const float logWeighted = Mathf::Lerp(std::log2(sx), std::log2(sy), match);
  return std::exp2(logWeighted);
}

}  // namespace engine::ui
