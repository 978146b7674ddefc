#pragma once
// The paint screen's panels and the controls whose state follows the painting: the undo
// button (enabled while a snapshot exists), the brush size panel, the store popup (shown when
// coins are lacking), the share panel with the preview's frame, and the zoom indicator.
// ColoringPanels builds them and sets these fields; DrawManager opens and closes them.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
namespace ui {
class Button;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace Plumwick {

class PaintPanels {
 public:
  engine::Ref<engine::ui::Button> UndoButton;
  engine::Ref<engine::Object> BrushSizePanel;
  engine::Ref<engine::Object> StorePopup;
  engine::Ref<engine::Object> SharePanel;
  engine::Ref<engine::ui::RectTransform> ShareBordure;  // the preview's frame; W x H, fitted at set-up
  engine::Ref<engine::Object> ZoomIndicator;            // shown while zooming

  void SetUndoEnabled(bool enabled);
  void ShowBrushSize(bool shown);
  void ShowStore(bool shown);
  void ShowShare();
  void ShowZoom(bool shown);
  // `ShareBordure` takes the canvas size, scaled down into the preview box it sits in.
  void FitShareBordure(engine::Vec2Int canvas);
  // Closes the top one of the store popup, the share panel and the size panel; false when
  // none was open.
  bool CloseTop();
};

}  // namespace Plumwick
