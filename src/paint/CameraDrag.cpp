#include "paint/CameraDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "paint/CameraZoom.h"
#include "paint/DrawManager.h"

namespace Plumwick {
namespace {

bool ReleasedThisFrame() { return engine::Input::GetMouseButtonUp(0) || engine::Input::GetMouseButtonUp(1); }

// The eased, bounded step of one axis; true when the camera stops at a bound.
constexpr float kSettled = 1e-4f;  // world units: far below a pixel

bool StepAxis(float camera, float mirror, float t, engine::Vec2 bounds, float& out) {
  out = std::clamp(engine::Mathf::Lerp(camera, mirror, t), bounds.x, bounds.y);
  return out == bounds.x || out == bounds.y;
}

}  // namespace

void CameraDrag::Start() {
  if (!targetCamera) targetCamera = engine::Camera::main();
  isRunning = touchBegan = rightClickBegan = false;
  maxSpeed = speed;
  if (targetCamera) initialOrthographicSize = targetCamera->orthographicSize;
}

bool CameraDrag::PressedThisFrame() const {
  if (!touchInput) return engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonDown(1);
  // A phone's primary button is its first finger.
  return engine::Input::GetMouseButtonDown(0) ||
         (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
}

engine::Vec3 CameraDrag::PointerPosition() const {
  if (touchInput && engine::Input::touchCount() > 0) return {engine::Input::GetTouch(0).position, 0};
  return {engine::Input::mousePosition(), 0};
}

void CameraDrag::Update() {
  DrawManager* draw = DrawManager::instance.get();
  if (!draw || !draw->Zooming() || !targetCamera) return;
  if (draw->IsPointerOverUIObject()) {
    // A drag let go over a control still ends, or the camera would follow the hovering
    // mouse until the next press.
    if (isRunning && !touchInput && ReleasedThisFrame()) MouseRelease();
    return;
  }
  if (PressedThisFrame()) OnDragBegan();
  if (!isRunning) return;
  if (touchInput) OnSceeenTouch();
  else MouseDrag();
}

void CameraDrag::MouseDrag() {
  if (ReleasedThisFrame()) MouseRelease();
  if (touchBegan || rightClickBegan) TouchMoved(PointerPosition());
}

void CameraDrag::MouseRelease() {
  if (rightClickBegan) {
    isRunning = false;
    TouchRelease();
  } else if (touchBegan) {
    TouchRelease();
  }
}

void CameraDrag::OnDragBegan() {
  isRunning = true;
  rightClickBegan = true;
  TouchBegan(PointerPosition());
}

void CameraDrag::OnSceeenTouch() {
  if (engine::Input::touchCount() != 1 || CameraZoom::isCameraZooming) return;
  touch = engine::Input::GetTouch(0);
  const engine::Vec3 position{touch.position, 0};
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      TouchBegan(position);
      break;
    case engine::TouchPhase::Moved:
      // The finger left of a pinch starts a new drag where it is, so the view does not jump.
      if (CameraZoom::zoomStartedBefore) {
        CameraZoom::zoomStartedBefore = false;
        TouchBegan(position);
      } else {
        TouchMoved(position);
      }
      break;
    case engine::TouchPhase::Ended:
      if (!CameraZoom::zoomStartedBefore && touchBegan) TouchRelease();
      break;
    default:
      break;
  }
}

engine::Vec3 CameraDrag::WorldPoint(engine::Vec3 screenPosition) const {
  const engine::Camera* main = engine::Camera::main();
  const engine::Camera* eye = main ? main : targetCamera.get();
  return eye->ScreenToWorldPoint(screenPosition) * (targetCamera->orthographicSize / eye->orthographicSize);
}

void CameraDrag::TouchBegan(engine::Vec3 screenTouchPosition) {
  touchBegan = true;
  speed = maxSpeed;
  targetCameraPosition = targetCamera->gameObject()->position();
  const engine::Vec3 w = WorldPoint(screenTouchPosition);
  currentTouchPosition = firstTouchPosition = w;
  offset = w - targetCameraPosition;
}

void CameraDrag::TouchMoved(engine::Vec3 screenTouchPosition) { currentTouchPosition = WorldPoint(screenTouchPosition); }

void CameraDrag::TouchRelease() {
  speed = maxSpeed * 0.5f;
  touchBegan = false;
  rightClickBegan = false;
}

void CameraDrag::LateUpdate() {
  DrawManager* draw = DrawManager::instance.get();
  if (!draw || !targetCamera) return;
  difference = initialOrthographicSize - CameraZoom::currentOrthographicSize;
  const float aspect = targetCamera->aspect();
  const engine::Rect picture = draw->canvas.CanvasWorldRect().value_or(
      engine::Rect{-initialOrthographicSize * aspect, -initialOrthographicSize, 2 * initialOrthographicSize * aspect,
                   2 * initialOrthographicSize});
  // At size s the canvas shows, around the camera, its resting view scaled by s / initial;
  // it stays on the picture while the camera is within the picture scaled by the rest.
  const float reach = initialOrthographicSize > 0 ? std::abs(difference) / initialOrthographicSize : 0;
  xClamp = {picture.x * reach, picture.xMax() * reach};
  yClamp = {picture.y * reach, picture.yMax() * reach};
  LerpToTouchPosition();
}

void CameraDrag::LerpToTouchPosition() {
  targetCameraPosition = targetCamera->gameObject()->position();
  xDistance = currentTouchPosition.x - firstTouchPosition.x;
  yDistance = currentTouchPosition.y - firstTouchPosition.y;
  xMirrorPosition = firstTouchPosition.x - (xDistance + offset.x);
  yMirrorPosition = firstTouchPosition.y - (yDistance + offset.y);
  const float t = speed * engine::Time::smoothDeltaTime;
  float x = 0, y = 0;
  // At an edge the drag is anchored anew, so reversing the finger moves the camera back
  // at once instead of after the finger has made up the way it went past the edge.
  if (StepAxis(targetCameraPosition.x, xMirrorPosition, t, xClamp, x)) {
    firstTouchPosition.x = currentTouchPosition.x;
    offset.x = currentTouchPosition.x - x;
  }
  if (StepAxis(targetCameraPosition.y, yMirrorPosition, t, yClamp, y)) {
    firstTouchPosition.y = currentTouchPosition.y;
    offset.y = currentTouchPosition.y - y;
  }
  // The camera glides after the finger; frames keep coming until it is there.
  if (std::abs(targetCameraPosition.x - x) > kSettled || std::abs(targetCameraPosition.y - y) > kSettled)
    engine::Engine::Current().RequestFrames();
  targetCameraPosition.x = x;
  targetCameraPosition.y = y;
  targetCamera->gameObject()->SetPosition(targetCameraPosition);
}

}  // namespace Plumwick
