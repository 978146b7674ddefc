/*
 * Keeps a wanted view size and eases the camera toward it. Update changes that size from the pinch
 * or the wheel, then LateUpdate clamps it and moves the camera's real size part of the way. The
 * wanted size is static, and CameraDragBynumber reads it for its bounds.
 */
#include "colorbynumber/game/CameraZoomBynumber.h"

#include <algorithm>

#include "colorbynumber/game/CameraDragBynumber.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Plumwick::PictureColoring {

void CameraZoomBynumber::Start() {
  isRunning = true;
  zoomInPress = zoomOutPress = isCameraZooming = zoomStartedBefore = false;
  currentOrthographicSize = initialOrthographicSize = targetCamera ? targetCamera->orthographicSize : 5.f;
}

void CameraZoomBynumber::Update() {
  if (!isRunning) return;
  if (engine::Input::touchCount() < 2) {
    twoTouchesOrMoreDetected = false;
    // zoomStartedBefore stays set here: the drag code clears it on the next one-finger move and
    // anchors afresh there.
    isCameraZooming = false;
  } else {
    zoomStartedBefore = isCameraZooming = true;
    const float d = engine::Vec2::Distance(engine::Input::GetTouch(0).position, engine::Input::GetTouch(1).position);
    // The first frame of a pinch just records the distance, so the size does not jump.
    if (!twoTouchesOrMoreDetected) {
      twoTouchesOrMoreDetected = true;
      initialDistance = d;
    }
    const float offset = initialDistance - d;
    // Fingers going from 200 to 300 apart give -100, and with factor 0.01 the size drops by 1.
    // Storing d makes the next frame count just its own change.
    if (offset != 0) {
      currentOrthographicSize += offset * factor;
      initialDistance = d;
    }
  }
  if (!enableWheelZoom) return;
  const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
  // Only the wheel's sign matters: at factor 0.01 the size changes by 12 per second while it
  // turns.
  if (wheel > 0) currentOrthographicSize -= factor * 1200 * engine::Time::deltaTime;
  if (wheel < 0) currentOrthographicSize += factor * 1200 * engine::Time::deltaTime;
}

void CameraZoomBynumber::LateUpdate() {
  // Clamped before the camera test, so the size that the drag bounds use is in range even without
  // a target camera.
  currentOrthographicSize = std::clamp(currentOrthographicSize, cameraScope.x, cameraScope.y);
  if (!targetCamera) return;
  const float t = std::clamp(speed * engine::Time::smoothDeltaTime, 0.f, 1.f);
  targetCamera->orthographicSize += (currentOrthographicSize - targetCamera->orthographicSize) * t;
}

// The zoom buttons' handlers set flags and pause dragging; they do not change the wanted size
// themselves.
void CameraZoomBynumber::OnZoomInPress() {
  zoomInPress = true;
  CameraDragBynumber::isRunning = false;
}
void CameraZoomBynumber::OnZoomInRelease() {
  zoomInPress = false;
  CameraDragBynumber::isRunning = true;
}
void CameraZoomBynumber::OnZoomOutPress() {
  zoomOutPress = true;
  CameraDragBynumber::isRunning = false;
}
void CameraZoomBynumber::OnZoomOutRelease() {
  zoomOutPress = false;
  CameraDragBynumber::isRunning = true;
}

}  // namespace Plumwick::PictureColoring
