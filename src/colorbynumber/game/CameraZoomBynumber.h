#pragma once
// Zooms an orthographic camera by a two-finger pinch (spreading the fingers makes the view
// smaller: zooms in) and, on desktop, the mouse wheel. The wanted size is clamped to
// cameraScope (smallest, largest) and the camera's size eases toward it. Talks to
// CameraDragBynumber through the static flags: a pinch stops a drag from jumping, and the
// zoom buttons stop dragging while they are held.
//
// Not placed in the color-by-number scene (its picture zooms in PictureScrollArea); for a
// scene that moves a camera over its content.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Plumwick::PictureColoring {

class CameraZoomBynumber : public engine::Component {
 public:
  static inline bool zoomStartedBefore = false;
  static inline bool isCameraZooming = false;
  static inline bool isRunning = false;
  static inline float currentOrthographicSize = 0;
  static inline float initialOrthographicSize = 0;
  static inline bool zoomInPress = false;
  static inline bool zoomOutPress = false;
  static inline float factor = 0.01f;

  // Scene data.
  engine::Ref<engine::Camera> targetCamera;
  engine::Vec2 cameraScope{2, 5};
  float speed = 5;
  bool enableWheelZoom = true;

  void ResetZoom() { currentOrthographicSize = initialOrthographicSize; }
  void OnZoomInPress();
  void OnZoomInRelease();
  void OnZoomOutPress();
  void OnZoomOutRelease();

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  bool twoTouchesOrMoreDetected = false;
  float initialDistance = 0;
};

}  // namespace Plumwick::PictureColoring
