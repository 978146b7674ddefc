#pragma once
// The hold-to-zoom buttons of the coloring book, "ZoomIn" and "ZoomOut", in the bottom-right
// corner of the canvas: shown in the zoom state (the zoom button, a pinch, the keys), where a
// child holds one to zoom without a second finger.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Plumwick {

class DrawManager;

class ZoomButtons : public engine::Component {
 public:
  engine::Ref<DrawManager> draw;

  // Builds the buttons in the corner of the canvas rectangle (`_CustomSize`), so they follow
  // it whenever the layout moves it.
  static ZoomButtons* AddTo(DrawManager& draw);

 protected:
  void LateUpdate() override;
};

}  // namespace Plumwick
