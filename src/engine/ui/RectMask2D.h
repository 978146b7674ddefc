#pragma once
// Clips every graphic below this object (drawing and hit tests) to this object's rectangle,
// as axis-aligned bounds in canvas world units. The viewport of a scroll view carries one.
#include "engine/core/Component.h"

namespace engine::ui {

class RectMask2D : public Component {};

}  // namespace engine::ui
