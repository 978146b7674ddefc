#pragma once
// The root of a UI tree. A root canvas sizes its own RectTransform to the pixels it draws into
// divided by its scale (from a CanvasScaler on the same object, else scaleFactor), so that
// every world position below it is a pixel of that target, origin bottom-left:
//
//   ScreenSpaceOverlay  drawn over every camera, onto the screen, by sortingOrder
//   ScreenSpaceCamera   drawn by worldCamera into that camera's target (a render target or
//                       the screen) after the camera's own objects; used to capture UI
//                       pictures into a texture
//
// A nested canvas with overrideSorting draws as a layer of its own with its own sortingOrder
// (popups over the rest); without it, it is just part of its parent canvas.
//
// Lifecycle: registered while enabled. Canvas::ForceUpdateCanvases() (called by the event
// system before it hit-tests, and by the UI render pass before it draws) sizes the roots,
// re-derives reparented rectangles and rebuilds dirty layouts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  int sortingOrder = 0;
  bool overrideSorting = false;

  float scaleFactor() const { return scaleFactor_; }
  // Used when the canvas has no CanvasScaler.
  void SetScaleFactor(float value) { manualScale_ = value; }
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // A root canvas, or a nested one that sorts on its own.
  bool isLayer() const { return isRootCanvas() || overrideSorting; }
  int effectiveSortingOrder();
  RectTransform* rectTransform() const;
  // Pixels of the surface a root canvas draws into.
  Vec2Int targetSize() const;

  // Enabled canvases, in the order they were enabled.
  static const std::vector<Canvas*>& all();
  // Layers to draw, back to front (ascending sortingOrder; ties keep enable order).
  static void SortedLayers(std::vector<Canvas*>& out);
  static void ForceUpdateCanvases();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateRootRect();
  static void SyncReparented(Object* object);

  float scaleFactor_ = 1;
  float manualScale_ = 1;
};

}  // namespace engine::ui
