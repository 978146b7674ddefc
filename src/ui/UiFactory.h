#pragma once
// The widgets every screen of the app is built with: UI rectangles placed by a Place, images,
// icons, labels, buttons (press tint and press feedback, the Click sound on request), the
// friendly "chunky" buttons (a rounded face over a darker lip, an icon, an optional label),
// flat cards and round icon buttons, toggles, the coin counter, veils, popups and menu
// panels. Everything made here is engine UI plus the kit's own components (PressFeedback,
// PopupPanel); these functions keep no state.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/TextAnchor.h"
#include "ui/Theme.h"

namespace engine {
class Object;
class Sprite;
class Trackable;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
class ToggleGroup;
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
  // A rectangle of the parent's units, measured from the parent's bottom-left corner.
  static Place Area(engine::Rect area) { return At({0, 0}, {0.5f, 0.5f}, area.center(), area.size()); }
  // The same place moved by offset.
  Place Moved(engine::Vec2 offset) const { return {anchorMin, anchorMax, pivot, position + offset, size}; }
  // Applies this place to a rectangle that exists.
  void ApplyTo(engine::ui::RectTransform& rect) const;
};

class UiFactory {
 public:
  // A root canvas (with scaler and an event system when withEventSystem) drawn at sortingOrder.
  // Expand holds the whole 1080 x 1920 reference in either orientation; a screen that sets
  // its own reference and match (the coloring screen) asks for MatchWidthOrHeight.
  static engine::Object* Canvas(const std::string& name, int sortingOrder, bool withEventSystem,
                                engine::ui::CanvasScaler::ScreenMatchMode fit =
                                    engine::ui::CanvasScaler::ScreenMatchMode::Expand);
  // The scene's event system, which turns pointer input into UI events.
  static void EventSystem();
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

  // onClick preceded by the Click sound, for the buttons made by ChunkyButton and RoundButton.
  static std::function<void()> WithClick(std::function<void()> onClick);
  // A button as Button does, that also plays the Click sound before onClick.
  static engine::ui::Button* ClickButton(engine::Object* object, std::function<void()> onClick,
                                         const engine::Trackable* owner);
  // A flat card in `colour` (rounded by cornerRadius) with a firm shadow `drop` units under
  // it, named `name` + "Shadow". The card takes taps, so nothing behind it does.
  static engine::ui::Image* Card(engine::Object* parent, const std::string& name, const Place& place, engine::Color colour,
                                 float cornerRadius, float drop = Theme::CardDrop);
  // Moves a card made by Card, and its shadow, to place.
  static void PlaceCard(engine::ui::Image& card, const Place& place, float drop = Theme::CardDrop);
  // A flat round button: a disc in `face` with a firm shadow, an icon `iconShare` of its
  // width across in the middle ("Icon"). Press tint and press feedback as Button.
  static engine::ui::Button* IconButton(engine::Object* parent, const std::string& name, const Place& place,
                                        const std::string& icon, std::function<void()> onClick,
                                        const engine::Trackable* owner, float iconShare = 0.62f,
                                        engine::Color face = engine::Color::white());
  // Makes object a toggle of `group` (may be null) that shows `chosen` while on. It keeps
  // its look itself (no tint); a Button on the same object says what a tap does.
  static engine::ui::Toggle* Toggle(engine::Object* object, engine::ui::Image* chosen, engine::ui::ToggleGroup* group);
  // A pill with a coin icon on its left and the count ("CoinText", returned) beside it; the
  // coin manager writes the count. `radius` rounds the pill, `drop` > 0 gives it a firm
  // shadow in place of the soft one.
  struct CoinCounterLook {
    float radius;
    float iconSize;
    float iconInset;          // from the pill's left edge
    Place label;              // in the pill
    int fontSize;
    engine::ui::TextAnchor alignment;
    engine::Color ink = Theme::Ink;
    float drop = 0;
  };
  static engine::ui::Text* CoinCounter(engine::Object* parent, const std::string& name, const Place& place,
                                       const CoinCounterLook& look);
  // A veil in `colour` over the whole parent that takes every tap and calls onTap (may be
  // null): no tint, no press feedback.
  static engine::ui::Image* Veil(engine::Object* parent, const std::string& name, engine::Color colour,
                                 std::function<void()> onTap, const engine::Trackable* owner);
  // A modal panel: a veil in `veil` over the whole parent that takes every tap (and closes
  // the panel when closeOnVeil), a PopupPanel on it and a card at cardPlace, named "Card",
  // that pops in each time the panel is shown; a tap on the card is the card's, never the
  // veil's. Returns the card; the panel starts hidden.
  static engine::ui::Image* Popup(engine::Object* parent, const std::string& name, engine::Color veil,
                                  const Place& cardPlace, engine::Color card, float cornerRadius, bool closeOnVeil);

  // A menu panel: a dimmed layer over the whole parent that takes every tap, a cream card
  // ("Card", returned) with a soft shadow and its title at the top, and a round close button
  // ("Close") calling onClose when there is one. The panel starts hidden; its PopupPanel pops
  // the card in each time it is shown.
  static engine::ui::Image* Panel(engine::Object* parent, const std::string& name, const std::string& title,
                                  engine::Vec2 cardSize, std::function<void()> onClose, const engine::Trackable* owner);

  static engine::Color Darker(engine::Color c, float amount = 0.22f);
};

}  // namespace Plumwick
