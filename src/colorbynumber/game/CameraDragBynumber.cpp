/*
 * Moves a camera opposite to the pointer. Update turns touches and mouse buttons into an anchor
 * (firstTouchPosition, offset) and a current point; LateUpdate derives the target from these,
 * eases toward it and clamps the result. The static flags are shared with CameraZoomBynumber,
 * whose wanted size also sets how far the camera may go.
 */
#include "colorbynumber/game/CameraDragBynumber.h"

#include <algorithm>
#include <cmath>

#include "colorbynumber/game/CameraZoomBynumber.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Plumwick::PictureColoring {
namespace {
engine::Vec2 Flat(engine::Vec3 v) { return {v.x, v.y}; }
}  // namespace

void CameraDragBynumber::Start() {
  touchBegan = isRunning = isCameraDraging = isCameraMoved = false;
  // Keeps the configured speed, because TouchReleased halves speed and TouchBegan restores it from
  // here.
  maxSpeed = speed;
  if (targetCamera) initialOrthographicSize = targetCamera->orthographicSize;
}

// The main camera's world point, scaled to the target camera's view.
engine::Vec2 CameraDragBynumber::WorldTouchPoint(engine::Vec2 screen) const {
  const engine::Camera* main = engine::Camera::main();
  if (!main || !targetCamera) return screen;
  const engine::Vec2 world = Flat(main->ScreenToWorldPoint({screen.x, screen.y, 0}));
  // With a main size of 5 and a target size of 2.5, a world x of 4 becomes 2, so a drag covers
  // less ground when zoomed in.
  return world * (targetCamera->orthographicSize / main->orthographicSize);
}

void CameraDragBynumber::TouchBegan(engine::Vec2 screen) {
  touchBegan = true;
  speed = maxSpeed;
  currentTouchPosition = previousTouchPosition = firstTouchPosition = WorldTouchPoint(screen);
  // The distance from camera to finger at the press; LateUpdate subtracts it so that the camera
  // does not jump when a drag begins.
  offset = firstTouchPosition - Flat(targetCamera->gameObject()->position());
}

void CameraDragBynumber::TouchMoved(engine::Vec2 screen) {
  isCameraDraging = true;
  currentTouchPosition = previousTouchPosition = WorldTouchPoint(screen);
}

void CameraDragBynumber::TouchReleased() {
  // The current point stays as it was, so after release the camera glides on to the last target at
  // half speed.
  speed = maxSpeed * 0.5f;
  isCameraDraging = touchBegan = rightClickBegan = false;
}

void CameraDragBynumber::Update() {
  if (!targetCamera) return;
  using engine::Input;
  if (Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1)) {
    isRunning = rightClickBegan = true;
    isCameraMoved = false;
    TouchBegan(Input::mousePosition());
    // The reference for isCameraMoved, taken again at each button press.
    initialCameraPosition = Flat(targetCamera->gameObject()->position());
  }
  if (!isRunning) return;
  if (Input::touchCount() == 1 && !CameraZoomBynumber::isCameraZooming) {
    const engine::Touch touch = Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
      TouchBegan(touch.position);
    } else if (touch.phase == engine::TouchPhase::Moved) {
      if (CameraZoomBynumber::zoomStartedBefore) {
        CameraZoomBynumber::zoomStartedBefore = false;  // a pinch ended: start afresh here
        TouchBegan(touch.position);
      } else {
        TouchMoved(touch.position);
      }
    } else if (touch.phase == engine::TouchPhase::Ended && touchBegan && !CameraZoomBynumber::zoomStartedBefore) {
      TouchReleased();
    }
  }
  if (Input::GetMouseButtonUp(0) || Input::GetMouseButtonUp(1)) {
    // Read before TouchReleased clears the flag.
    const bool fromButton = rightClickBegan;
    TouchReleased();
    if (fromButton) isRunning = false;
  } else if (rightClickBegan && (Input::GetMouseButton(0) || Input::GetMouseButton(1))) {
    TouchMoved(Input::mousePosition());
  }
  // The small threshold keeps a tap with a tiny drift from counting as a move.
  isCameraMoved = engine::Vec2::Distance(Flat(targetCamera->gameObject()->position()), initialCameraPosition) > 0.005f;
}

// Does not look at isRunning, so easing goes on after the pointer is up.
void CameraDragBynumber::LateUpdate() {
  if (!targetCamera) return;
  // Keeps the smaller view inside the full one: from size 5 to 3 the camera may move 2 up or down,
  // and 2 + 3 is again 5. It uses the wanted size, which the real one may still be easing toward.
  const float difference = std::abs(initialOrthographicSize - CameraZoomBynumber::currentOrthographicSize);
  const float xClamp = difference * targetCamera->aspect(), yClamp = difference;
  // This equals the camera's position at the press minus the finger's travel. Camera at 1, press
  // at 3, finger now at 4: the offset is 2 and the target is 3 - 1 - 2 = 0.
  const engine::Vec2 mirror = firstTouchPosition - (currentTouchPosition - firstTouchPosition) - offset;
  const engine::Vec3 at = targetCamera->gameObject()->position();
  // The cap at 1 stops a long frame from overshooting the target.
  const float t = std::clamp(speed * engine::Time::smoothDeltaTime, 0.f, 1.f);
  engine::Vec2 next = Flat(at) + (mirror - Flat(at)) * t;
  const engine::Vec2 clamped{std::clamp(next.x, -xClamp, xClamp), std::clamp(next.y, -yClamp, yClamp)};
  // At a bound the drag starts again from here, so pulling further does not build up.
  if (clamped.x != next.x) {
    // With the anchor on the finger and this offset, the mirror point works out as clamped.x
    // itself. The axes are handled apart, so a drag held at one side can still move along the
    // other.
    firstTouchPosition.x = currentTouchPosition.x;
    offset.x = currentTouchPosition.x - clamped.x;
  }
  if (clamped.y != next.y) {
    firstTouchPosition.y = currentTouchPosition.y;
    offset.y = currentTouchPosition.y - clamped.y;
  }
  targetCamera->gameObject()->SetPosition({clamped.x, clamped.y, at.z});
}

}  // namespace Plumwick::PictureColoring
