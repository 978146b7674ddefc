#pragma once
// Pieces of scenery the menu scenes share: the camera that clears the screen, a background
// that covers the canvas in either orientation without stretching, floating sparkles, and a
// gentle breathing animation for titles.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Object;
class Sprite;
namespace ui {
class Image;
}
}  // namespace engine

namespace Plumwick {

class MenuScenery {
 public:
  static void Camera(engine::Color background);
  // An image of the sprite's aspect, grown to cover its parent (centred; the edges may be cut).
  static engine::ui::Image* Cover(engine::Object* parent, const std::string& name, std::shared_ptr<engine::Sprite> sprite);
  // A few soft sparkles drifting up and down over the parent.
  static void Sparkles(engine::Object* parent, int count, engine::Color tint);
  // Scales the object up and down a little, forever.
  static void Breathe(engine::Object* object, float amount = 0.04f, float seconds = 1.4f);
};

}  // namespace Plumwick
