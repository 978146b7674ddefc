#include "engine/app/ObjectScreenRect.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Rect> ObjectScreenRect(const Object& object, Vec2Int screen) {
  if (!object.activeInHierarchy()) return std::nullopt;
  Rect world;
  if (auto* rt = object.GetComponent<ui::RectTransform>()) {
    world = rt->WorldRect();  // overlay canvases: world units are screen pixels, y up
  } else if (auto* renderer = object.GetComponent<Renderer>(); renderer && renderer->enabled()) {
    // Renderer bounds as seen by the first camera that draws its layer.
    const Camera* seen = nullptr;
    for (const Camera* camera : Camera::allCameras())
      if (camera->isActiveAndEnabled() && (camera->cullingMask & (1u << object.layer))) { seen = camera; break; }
    if (!seen) return std::nullopt;
    Rect b = renderer->bounds();
    Vec3 a = seen->WorldToScreenPoint({b.x, b.y, 0});
    Vec3 c = seen->WorldToScreenPoint({b.xMax(), b.yMax(), 0});
    world = Rect::MinMax(a.xy(), c.xy());
  } else {
    return std::nullopt;
  }
  return Rect{world.x, static_cast<float>(screen.y) - world.yMax(), world.width, world.height};
}

}  // namespace engine
