#pragma once
// Short hands for the scene builders of the menus: UI rectangles, images, labels, buttons
// and the friendly "chunky" buttons of the app (a rounded face over a darker lip, an icon,
// an optional label). Everything made here is plain engine UI; nothing keeps state.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Object;
class Sprite;
class Trackable;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Plumwick {

struct Place {
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 position;
  engine::Vec2 size{100, 100};

  static Place At(engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 position, engine::Vec2 size) {
    return {anchor, anchor, pivot, position, size};
  }
  static Place Centered(engine::Vec2 size, engine::Vec2 position = {}) { return At({0.5f, 0.5f}, {0.5f, 0.5f}, position, size); }
  // Fills the parent, inset by the given units on every side.
  static Place Fill(float inset = 0) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * inset, -2 * inset}}; }
};

class UiFactory {
 public:
  // A root canvas (with scaler and an event system when withEventSystem) drawn at sortingOrder.
  static engine::Object* Canvas(const std::string& name, int sortingOrder, bool withEventSystem);
  static engine::ui::RectTransform* Rect(engine::Object* parent, const std::string& name, const Place& place);

  // A tinted image; a sliced shape gets the given corner radius in canvas units.
  static engine::ui::Image* Image(engine::Object* parent, const std::string& name, const Place& place,
                                  std::shared_ptr<engine::Sprite> sprite, engine::Color color, float cornerRadius = 0);
  // An icon from ui/icons/<name>.png, aspect kept; an empty image when the file is missing.
  static engine::ui::Image* Icon(engine::Object* parent, const std::string& name, const std::string& icon,
                                 const Place& place, engine::Color tint = engine::Color::white());
  static std::shared_ptr<engine::Sprite> IconSprite(const std::string& icon);
  // A picture of the assets folder as a sprite, read once per run and shared; null when the
  // file is missing. Remember() puts one that was read elsewhere (in the background) there.
  static std::shared_ptr<engine::Sprite> Picture(const std::string& path);
  static void Remember(const std::string& path, std::shared_ptr<engine::Sprite> sprite);
  static engine::ui::Text* Label(engine::Object* parent, const std::string& name, const Place& place,
                                 const std::string& text, int fontSize, engine::Color color,
                                 engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter, bool bold = true);
  // A soft drop shadow under a card of this place and corner radius.
  static engine::ui::Image* Shadow(engine::Object* parent, const Place& card, float cornerRadius, float alpha = 0.22f,
                                   engine::Vec2 offset = {0, -14});

  // A button on an existing object: the object's first image is the press target.
  static engine::ui::Button* Button(engine::Object* object, std::function<void()> onClick, const engine::Trackable* owner);
  // A chunky rounded button named `name`: shadow, darker lip, coloured face, then content.
  // Returns the button; its face object is "Face" (put icons and labels there).
  static engine::ui::Button* ChunkyButton(engine::Object* parent, const std::string& name, const Place& place,
                                          engine::Color face, float cornerRadius, std::function<void()> onClick,
                                          const engine::Trackable* owner);
  // A round chunky button with an icon in the middle.
  static engine::ui::Button* RoundButton(engine::Object* parent, const std::string& name, const Place& place,
                                         engine::Color face, const std::string& icon, std::function<void()> onClick,
                                         const engine::Trackable* owner);

  static engine::Color Darker(engine::Color c, float amount = 0.22f);
};

}  // namespace Plumwick
