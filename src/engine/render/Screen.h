#pragma once
// The screen (window back buffer, or the off-screen surface when headless) in pixels, as the
// current render device reports it. Without a device (unit tests of layout) the size set by
// SetSizeWithoutDevice is reported, 1080 x 1920 until set.
#include "engine/core/Math.h"

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static Vec2Int size();
  // The part of the screen not covered by notches or system bars; the whole screen unless
  // set (a desktop window has none).
  static Rect safeArea();
  static void SetSafeArea(const Rect* area);
  static void SetSizeWithoutDevice(int width, int height);
};

}  // namespace engine
