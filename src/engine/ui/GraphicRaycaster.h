#pragma once
// The UI hit test. Everything hit at a screen point, topmost first: canvas layers by
// descending sortingOrder (later layers first on ties), then graphics in reverse draw order.
// A graphic is hit when it is a raycast target, inside its rectangle (and its own Raycast),
// inside every mask above it, and no canvas group above blocks raycasts. Camera canvases take
// part only when their camera draws to the screen.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/EventData.h"

namespace engine::ui {

class GraphicRaycaster {
 public:
  static void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results);
};

}  // namespace engine::ui
