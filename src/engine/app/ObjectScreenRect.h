#pragma once
// Where an object is on screen, in window pixels from the top-left: its UI rectangle, or
// its renderer's bounds seen by the camera that draws it. Empty for objects with neither.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Object;

std::optional<Rect> ObjectScreenRect(const Object& object, Vec2Int screenSize);

}  // namespace engine
