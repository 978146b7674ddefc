#pragma once
// Pan of the paint scene's camera: a one-finger (or mouse) drag moves the camera the other
// way, eased, and never further from the centre than the zoom of CameraZoom allows (at the
// starting size it cannot move at all). Input is taken only while `DrawManager`'s tools
// are zooming and a drag starts only off the UI; the bounded easing runs every frame while a
// `DrawManager` exists.
//
// Scene data: `targetCamera` (the main camera, as for CameraZoom; when unset, the main
// camera at Start), `speed`, and `touchInput` (the phone's path: touches drive the drag;
// otherwise the primary or secondary mouse button does). Leaving the paint screen resets
// the camera; call CameraZoom::ResetZoom() then too, or the easing brings the zoom back.
//
// Lifecycle:
//   Start       `isRunning`, `touchBegan`, `rightClickBegan` off; `maxSpeed` = `speed`;
//               `initialOrthographicSize` = the camera's size.
//   Update      a press starts a drag (OnDragBegan); then the touch steps (OnSceeenTouch)
//               or the mouse's: a release ends the drag (also over a control), a held
//               button moves it (TouchMoved).
//   LateUpdate  bounds from the zoom, so that the canvas never shows anything beyond the
//               picture: with the picture's world rectangle P (`DrawManager`'s canvas quad;
//               before it is built, the camera's whole view at the starting size) and
//               r = |initial - target size| / initial, x within (P.xMin * r, P.xMax * r) and y
//               likewise. For a picture filling the view that is x within
//               +-|initial - target size| * aspect, y within +-|initial - target size|. Then
//               LerpToTouchPosition.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"

namespace engine {
class Camera;
}

namespace Plumwick {

class CameraDrag : public engine::Component {
 public:
#if defined(__ANDROID__)
  static constexpr bool kTouchInput = true;
#else
  static constexpr bool kTouchInput = false;
#endif
  static inline bool touchBegan = false;  // a drag is in progress
  static inline bool isRunning = false;   // drag input is taken

  engine::Ref<engine::Camera> targetCamera;
  bool touchInput = kTouchInput;
  engine::Touch touch;  // the last touch record
  engine::Vec3 currentTouchPosition, offset, firstTouchPosition, targetCameraPosition;
  engine::Vec2 yClamp, xClamp;  // lower and upper bound
  float speed = 10;             // easing rate
  float maxSpeed = 10;
  float xDistance = 0, yDistance = 0, xMirrorPosition = 0, yMirrorPosition = 0;
  float initialOrthographicSize = 5, difference = 0;
  bool rightClickBegan = false;

  void OnDragBegan();
  // The touch steps: only with exactly one finger down and no pinch going on.
  void OnSceeenTouch();
  void TouchBegan(engine::Vec3 screenTouchPosition);
  void TouchMoved(engine::Vec3 screenTouchPosition);
  // The camera finishes its approach at half rate.
  void TouchRelease();
  // One eased, bounded step of the camera toward the mirror of the finger's path.
  void LerpToTouchPosition();
  // A screen point in the world, as the main camera sees it, scaled to the target camera.
  engine::Vec3 WorldPoint(engine::Vec3 screenPosition) const;

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  bool PressedThisFrame() const;
  engine::Vec3 PointerPosition() const;
  void MouseDrag();
  void MouseRelease();
};

}  // namespace Plumwick
