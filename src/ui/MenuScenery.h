#pragma once
// Pieces of scenery the menu scenes share: the camera that clears the screen, floating
// sparkles, and a gentle breathing animation for titles.

#include "engine/core/Math.h"

namespace engine {
class Object;
}  // namespace engine

namespace Plumwick {

class MenuScenery {
 public:
  static void Camera(engine::Color background);
  // A few soft sparkles drifting up and down over the parent.
  static void Sparkles(engine::Object* parent, int count, engine::Color tint);
  // Scales the object up and down a little, forever.
  static void Breathe(engine::Object* object, float amount = 0.04f, float seconds = 1.4f);
};

}  // namespace Plumwick
