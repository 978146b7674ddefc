/*
 * Zooms the paint camera by pinch, wheel or buttons. Input changes only a target size,
 * currentOrthographicSize, and LateUpdate eases the camera toward it, so input and motion stay
 * separate. CameraDrag reads that target to work out its pan bounds, and the two share static
 * flags that keep a pinch from also dragging the view.
 */
#include "paint/CameraZoom.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "paint/CameraDrag.h"
#include "paint/DrawManager.h"

namespace Plumwick {
namespace {

constexpr float kWheelZoom = 1200;

// Limits size to scope.x through scope.y: with {2, 5}, 6 gives 5 and 1 gives 2. If the two were
// swapped, scope.x would win, where std::clamp would be undefined.
float Held(float size, engine::Vec2 scope) { return std::max(scope.x, std::min(size, scope.y)); }

bool InZoomState() {
  DrawManager* draw = DrawManager::instance.get();
  return draw && draw->Zooming();
}

void EnterZoomState() {
  if (DrawManager* draw = DrawManager::instance.get()) draw->tools.mode = PaintToolState::Mode::Zoom;
}

}  // namespace

void CameraZoom::Start() {
  if (!targetCamera) targetCamera = engine::Camera::main();
  isRunning = true;
  zoomStartedBefore = isCameraZooming = false;
  // Target and starting size both come from the camera, so a size within cameraScope gives no
  // movement at the start.
  if (targetCamera) currentOrthographicSize = initialOrthographicSize = targetCamera->orthographicSize;
}

void CameraZoom::Update() {
  if (!isRunning || !InZoomState()) return;
  Pinch();
  Wheel();
}

void CameraZoom::Pinch() {
  if (engine::Input::touchCount() < 2) {
    // zoomStartedBefore is left set on purpose: CameraDrag clears it when the remaining finger
    // moves, and starts a new drag there.
    twoTouchesOrMoreDetected = isCameraZooming = false;
    return;
  }
  zoomStartedBefore = isCameraZooming = true;
  firstTouchPosition = engine::Input::GetTouch(0).position;
  secondTouchPosition = engine::Input::GetTouch(1).position;
  currentDistance = engine::Vec2::Distance(firstTouchPosition, secondTouchPosition);
  // The first frame of a pinch only records the distance, so the offset is 0 and the view does not
  // jump.
  if (!twoTouchesOrMoreDetected) {
    twoTouchesOrMoreDetected = true;
    initialDistance = currentDistance;
  }
  // Fingers moving apart shrink the size: the picture grows under them.
  offset = initialDistance - currentDistance;
  if (offset != 0) {
    AddToSize(offset * factor);
    // The baseline follows the fingers, so each frame adds only its own change: from 200 to 260
    // the offset is -60, and the next frame measures from 260.
    initialDistance = currentDistance;
  }
}

void CameraZoom::Wheel() {
  if (!enableWheelZoom) return;
  const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
  if (wheel > 0) ZoomIn(kWheelZoom);
  else if (wheel < 0) ZoomOut(kWheelZoom);
}

// Runs outside the zoom state as well, so a zoom still finishes easing after another tool is
// picked, and ResetZoom works from any tool.
void CameraZoom::LateUpdate() {
  if (!DrawManager::instance || !targetCamera) return;
  currentOrthographicSize = Held(currentOrthographicSize, cameraScope);
  float& size = targetCamera->orthographicSize;
  size = engine::Mathf::Lerp(size, currentOrthographicSize, speed * engine::Time::smoothDeltaTime);
  // The view eases to its size; frames keep coming until it is there.
  if (std::abs(size - currentOrthographicSize) > 1e-4f) engine::Engine::Current().RequestFrames();
}

void CameraZoom::AddToSize(float delta) { currentOrthographicSize = Held(currentOrthographicSize + delta, cameraScope); }

void CameraZoom::ZoomIn(float value) {
  EnterZoomState();
  // Scaled by frame time, so a held control zooms at the same rate whatever the frame rate.
  AddToSize(-factor * value * engine::Time::deltaTime);
}

void CameraZoom::ZoomOut(float value) {
  EnterZoomState();
  AddToSize(factor * value * engine::Time::deltaTime);
}

void CameraZoom::ResetZoom() { currentOrthographicSize = initialOrthographicSize; }

// While a zoom button is held, CameraDrag takes no pointer movement; the release handlers below
// turn it back on.
void CameraZoom::OnZoomInPress() { CameraDrag::isRunning = false; }
void CameraZoom::OnZoomOutPress() { CameraDrag::isRunning = false; }
void CameraZoom::OnZoomInPressRelease() { CameraDrag::isRunning = true; }
void CameraZoom::OnZoomOutPressRelease() { CameraDrag::isRunning = true; }

// Maps a screen point to texture coordinates through the quad's local mesh bounds, so the quad's
// position and scale are accounted for. With bounds from -5 and 10 wide, local x 2.5 gives u =
// 0.75, or 768 on a texture 1024 wide. Without a mesh, with empty bounds or off the quad there is
// no result.
std::optional<engine::Vec2> CameraZoom::ScreenToTexel(const engine::Camera& camera, engine::Vec2 screenPoint,
                                                      const engine::Object& canvasQuad,
                                                      engine::Vec2Int textureDimensions) {
  const auto* filter = canvasQuad.GetComponent<engine::MeshFilter>();
  if (!filter || !filter->sharedMesh) return std::nullopt;
  const engine::Rect bounds = filter->sharedMesh->bounds;
  if (bounds.width <= 0 || bounds.height <= 0) return std::nullopt;
  const engine::Vec3 world = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  const engine::Vec2 local = canvasQuad.InverseTransformPoint(world.xy());
  const float u = (local.x - bounds.x) / bounds.width, v = (local.y - bounds.y) / bounds.height;
  // Written as a negated test so that NaN is rejected too. Both edges count as inside, so u = 1
  // yields the full width, one past the last texel index.
  if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1)) return std::nullopt;
  return engine::Vec2{u * static_cast<float>(textureDimensions.x), v * static_cast<float>(textureDimensions.y)};
}

}  // namespace Plumwick
