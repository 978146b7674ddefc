#pragma once
// Walks one canvas layer in draw order (depth first, parents before children, siblings in
// order) and hands every active, enabled graphic to a visitor with the state inherited from
// above: the clip rectangle of the masks (world units), the canvas groups' alpha and flags.
// Nested canvases that sort on their own are skipped: they are layers of their own. Shared by
// the renderer and the event system so that what is hit is what is drawn.
#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace engine::ui {

class Canvas;
class DrawCache;
class Graphic;

struct GraphicVisit {
  Graphic* graphic = nullptr;
  bool clipped = false;
  Rect clip;                    // valid when clipped
  float alpha = 1;              // canvas groups
  bool blocksRaycasts = true;   // canvas groups
  bool hiddenMaskGraphic = false;  // a Mask with showMaskGraphic off: hit-testable, not drawn
  DrawCache* cache = nullptr;      // the outermost enabled draw cache on or above the graphic
};

class GraphicVisitor {
 public:
  virtual void Visit(const GraphicVisit& visit) = 0;

 protected:
  ~GraphicVisitor() = default;
};

void WalkCanvas(Canvas& layer, GraphicVisitor& visitor);

}  // namespace engine::ui
