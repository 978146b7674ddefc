#pragma once
// Re-lays out a menu whenever its canvas changes size (a window resized, a tablet turned):
// `layout` is called with the canvas size in canvas units before the first frame is drawn
// and after every change. Builders put their portrait / landscape arrangement there.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace Plumwick {

class ResponsiveLayout : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> canvas;
  std::function<void(engine::Vec2 canvasSize)> layout;

  // Lays out now if the size differs from the last one laid out for.
  void Refresh();

  static bool IsLandscape(engine::Vec2 size) { return size.x > size.y; }

 protected:
  void Start() override { Refresh(); }
  void LateUpdate() override { Refresh(); }

 private:
  engine::Vec2 laidOutFor_{-1, -1};
};

}  // namespace Plumwick
