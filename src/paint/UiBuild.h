#pragma once
// Small helpers for the paint scene's builders: UI objects placed by a rectangle in their
// parent's units (x, y the bottom-left corner from the parent's bottom-left), images showing
// a sprite in a colour, icons, buttons, and sprites of asset pictures.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Object;
class Sprite;
namespace ui {
class Button;
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace Plumwick {

class UiBuild {
 public:
  static engine::ui::RectTransform* Rect(engine::Object* parent, const std::string& name, engine::Rect area);
  // A rectangle filling its parent, inset by `inset` on every side.
  static engine::ui::RectTransform* Fill(engine::Object* parent, const std::string& name, float inset = 0);
  // A sliced sprite is shown 9-sliced.
  static engine::ui::Image* Image(engine::Object* parent, const std::string& name, engine::Rect area,
                                  std::shared_ptr<engine::Sprite> sprite, engine::Color color = engine::Color::white(),
                                  bool raycastTarget = false);
  // An icon centred in its parent, fitted (aspect kept) into size x size.
  static engine::ui::Image* Icon(engine::Object* parent, const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                                 float size, engine::Vec2 offset = {});
  static engine::ui::Button* Button(engine::Object* object, std::function<void()> onClick);
  // A sprite of an asset PNG ("ui/icons/coin.png"); null (with a log line) when missing.
  static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& assetPath);
};

}  // namespace Plumwick
