#pragma once
// The kit's scroll views: a clear viewport that takes drags and clips its content, and a
// content that grows with its items. A row scrolls sideways and stops at its ends; a grid
// of fixed columns scrolls downwards; a pager slides a row of pages that a snapping
// component places. The scroll rect sits on `host` (the viewport itself, or the screen part
// around it, so drags on its other pieces scroll too).
#include <string>

#include "engine/core/Math.h"

#include "engine/ui/LayoutGroup.h"

namespace engine {
class Object;
namespace ui {
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace engine

namespace Plumwick {

class ScrollViews {
 public:
  // A row whose items are placed by hand, anchored to the viewport's left edge.
  static engine::ui::ScrollRect* Row(engine::Object& host, engine::ui::Image& viewport, const std::string& content);
  // One more row in the viewport of a Row, placed as its first; the viewport shows one row at
  // a time, the one the screen makes the scroll's content.
  static engine::ui::RectTransform* OtherRow(engine::ui::ScrollRect& row, const std::string& content);
  // Lays a row's items out left to right, `spacing` apart inside `padding`, and grows the
  // row to fit them (a row of Row, or one of several rows a viewport shows in turn).
  static engine::ui::HorizontalLayoutGroup* LaidOut(engine::ui::RectTransform& row, float spacing,
                                                     engine::ui::RectOffset padding);
  // A grid `gap` apart (with `top` and `bottom` room) whose content grows downwards; the
  // column count and cell size are the screen's to set.
  static engine::ui::ScrollRect* Grid(engine::Object& host, engine::ui::Image& viewport, float gap, float top,
                                      float bottom);
  // A row of pages of pageSize in "Content", moved freely and without inertia: a snapping
  // component on the pager sets where it comes to rest.
  static engine::ui::ScrollRect* Pager(engine::Object& host, engine::ui::Image& viewport, engine::Vec2 pageSize);
};

}  // namespace Plumwick
