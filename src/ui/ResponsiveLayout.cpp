/*
 * Runs the layout callback when the canvas size changes, forcing a canvas update first so that the
 * size read is current.
 */
#include "ui/ResponsiveLayout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick {

void ResponsiveLayout::Refresh() {
  if (!canvas || !layout) return;
  engine::ui::Canvas::ForceUpdateCanvases();
  const engine::Vec2 size = canvas->rect().size();
  if (size == laidOutFor_ || size.x <= 0 || size.y <= 0) return;
  laidOutFor_ = size;
  layout(size);
}

}  // namespace Plumwick
