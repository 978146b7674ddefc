#pragma once
// Zoom of the paint scene's camera: a two-finger pinch, the mouse wheel and the zoom
// controls change the size the camera eases to, held within `cameraScope`. Input is taken
// only while `DrawManager`'s tools are zooming; the easing runs every frame while a
// `DrawManager` exists, so a zoom stays when the child goes back to painting.
//
// Scene data (set by the scene builder): `targetCamera` (the main camera, whose rays the
// canvas takes, so painting after a zoom hits the right texels; when unset, the main camera
// at Start), and any change to `cameraScope` and `speed`. Add it to the scene with
// CameraDrag, which pans within the bounds this zoom allows.
//
// Lifecycle:
//   Start       `isRunning` on, the pinch state cleared, `currentOrthographicSize` =
//               `initialOrthographicSize` = the camera's size.
//   Update      the pinch (0.01 of size per pixel the fingers move apart or together) and
//               the wheel (ZoomIn / ZoomOut (1200) for an up / down turn).
//   LateUpdate  the camera's size eases to `currentOrthographicSize` at rate `speed`.
//
// The statics are shared with CameraDrag; Start resets them for the new scene.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace Plumwick {

class CameraZoom : public engine::Component {
 public:
  static inline bool zoomStartedBefore = false;  // a pinch happened since the drag last restarted
  static inline bool isCameraZooming = false;    // two or more touches are down
  static inline bool isRunning = false;          // zoom input is taken
  static inline float currentOrthographicSize = 5;  // the size the camera eases to
  static inline float initialOrthographicSize = 5;  // the camera's size when the scene started
  static inline float factor = 0.01f;  // size per pixel of pinch, and per wheel value and second

  engine::Ref<engine::Camera> targetCamera;
  engine::Vec2 cameraScope{2, 5};  // smallest and largest size
  float speed = 5;                 // easing rate
  engine::Vec2 firstTouchPosition, secondTouchPosition;
  bool twoTouchesOrMoreDetected = false;
  bool enableWheelZoom = true;
  float currentDistance = 0, initialDistance = 0, offset = 0;

  // Bound to held zoom controls, once per frame while held (value 1200 zooms as the wheel
  // does). Each first puts the paint mode in its zoom state.
  void ZoomIn(float value);
  void ZoomOut(float value);
  // Back to the size the scene started with (eased). Leaving the paint screen resets the
  // camera itself too.
  void ResetZoom();
  // Press and release of the zoom controls: no drag while one is held.
  void OnZoomInPress();
  void OnZoomOutPress();
  void OnZoomInPressRelease();
  void OnZoomOutPressRelease();

  // The texel position (u * W, v * H, as the canvas ray gives it) under a screen point, seen
  // through camera at its current size and position; none off the canvas quad. The quad is
  // the one the canvas builds: a mesh whose texture coordinates run 0..1 across its bounds,
  // fixed in the world once built, so the same screen point reaches other texels only
  // because the camera moved or zoomed.
  static std::optional<engine::Vec2> ScreenToTexel(const engine::Camera& camera, engine::Vec2 screenPoint,
                                                   const engine::Object& canvasQuad, engine::Vec2Int textureDimensions);

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Pinch();
  void Wheel();
  // Changes the size the camera eases to, held within cameraScope.
  void AddToSize(float delta);
};

}  // namespace Plumwick
