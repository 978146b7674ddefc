/*
 * Applies pointer, touch and wheel input to the main camera's size and to this object's position.
 * CanZoom is tested before the press is looked at, so a later press cannot switch zooming back on.
 */
#include "shell/widgets/ZoomInZoomOut.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace Plumwick {
namespace {

bool PointerOverUi() {
  auto* events = engine::ui::EventSystem::current();
  return events && events->IsPointerOverGameObject();
}

}  // namespace

void ZoomInZoomOut::Update() {
  using engine::Input;
  if (!CanZoom) return;
  engine::Camera* camera = engine::Camera::main();
  if (Input::GetMouseButtonDown(0)) CanZoom = !PointerOverUi();
  if (!camera) return;
  float& size = camera->orthographicSize;
  if (Input::touchCount() == 2) {
    const engine::Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    // Taking away each touch's delta gives last frame's finger distance: 103 then and 100 now is
    // -3, a closing pinch.
    const float previous = engine::Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float current = engine::Vec2::Distance(a.position, b.position);
    if (current - previous < -0.5f) {
      size = 5;
      camera->gameObject()->localPosition = {0, 0, -10};
    } else if (current - previous > 0) {
      size = 2;
    }
  } else if (Input::GetMouseButton(0) && Input::touchCount() > 0 && size < 4.5f) {
    const engine::Vec2 delta = Input::GetTouch(0).deltaPosition;
    engine::Vec3& p = gameObject()->localPosition;
    // The object moves against the finger: a delta of 50 px with deltaTime 0.02 changes x by -0.1.
    p.x = std::clamp(p.x + engine::Time::deltaTime * (delta.x / -10), MinX, MaxX);
    p.y = std::clamp(p.y + engine::Time::deltaTime * (delta.y / -10), MinY, MaxY);
  }
  // Runs after the pinch too, so the sizes 5 and 2 are also held to the limits.
  size = std::clamp(size - Input::GetAxis("Mouse ScrollWheel"), zoomOutMin, zoomOutMax);
}

}  // namespace Plumwick
