#pragma once
// Clips the children of this object to its rectangle, like RectMask2D, and decides whether the
// object's own graphic is drawn (showMaskGraphic; it stays hit-testable either way). Clipping
// is rectangular: the renderer has clip rectangles, not a stencil, so a mask graphic's
// transparent corners do not clip.
#include "engine/core/Component.h"

namespace engine::ui {

class Mask : public Component {
 public:
  bool showMaskGraphic = true;
};

}  // namespace engine::ui
