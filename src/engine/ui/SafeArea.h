#pragma once
// The screen's safe area (the part not covered by notches or rounded corners), in screen
// pixels with the origin at the bottom-left; the whole screen on desktop. Tests and the
// Android port set it (through Screen::SetSafeArea).
#include "engine/core/Math.h"

namespace engine::ui {

class RectTransform;

class SafeArea {
 public:
  static Rect rect();
  static void Set(Rect pixels);
  static void Reset();
  // Sets the anchors of rt to the safe area's fractions of the screen, offsets kept.
  static void FitAnchors(RectTransform& rt);
};

}  // namespace engine::ui
