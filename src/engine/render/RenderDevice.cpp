/*
 * Remembers the frame's clip and drawn part, and narrows clips requested for the screen to the
 * frame's clip before the backend's ApplyClip gets them.
 */
#include "engine/render/RenderDevice.h"

#include <algorithm>

namespace engine {

void RenderDevice::SetClip(const RectInt* clip) {
  if (!hasFrameClip_ || target()) {
    ApplyClip(clip);
    return;
  }
  RectInt within = frameClip_;
  if (clip) {
    const int x0 = std::max(clip->x, within.x), y0 = std::max(clip->y, within.y);
    const int x1 = std::min(clip->xMax(), within.xMax()), y1 = std::min(clip->y + clip->height, within.y + within.height);
    // Rectangles that don't overlap give a zero size, never a negative one, so nothing is drawn.
    within = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  ApplyClip(&within);
}

void RenderDevice::SetFrameClip(const RectInt* clip) {
  hasFrameClip_ = clip != nullptr;
  if (clip) frameClip_ = *clip;
}

void RenderDevice::SetDrawnPart(const RectInt* part) {
  hasDrawnPart_ = part != nullptr;
  if (part) drawnPart_ = *part;
}

}  // namespace engine
