#pragma once
// The few UI pieces the toast and the share chooser are made of, placed in the canvas units
// of the 1080 x 1920 reference: an overlay canvas over everything else, plain panels,
// labels and buttons.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Object;
class Trackable;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Plumwick::ShareUi {

// anchor and pivot as 0..1 of the parent; position from the anchor; size in canvas units.
struct Place {
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 position;
  engine::Vec2 size{100, 100};
};

// A root canvas of its own in the active scene, drawn above the scene's canvases.
engine::Object* OverlayCanvas(const std::string& name, int sortingOrder);
engine::ui::RectTransform* Rect(engine::Object* parent, const std::string& name, const Place& place);
// Fills the parent.
engine::ui::Image* Backdrop(engine::Object* parent, const std::string& name, engine::Color color);
engine::ui::Image* Panel(engine::Object* parent, const std::string& name, const Place& place, engine::Color color);
engine::ui::Text* Label(engine::Object* parent, const std::string& name, const Place& place, const std::string& text,
                        int fontSize, engine::Color color);
// Makes image a button calling onClick while owner lives.
engine::ui::Button* Button(engine::ui::Image* image, std::function<void()> onClick, const engine::Trackable* owner);

}  // namespace Plumwick::ShareUi
