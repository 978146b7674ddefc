#pragma once
// The look every popup of the mode shares: a dim veil over the screens that cancels the
// popup when tapped, and a cream card of `size` in the middle ("Card", the part that zooms
// in). Returns the card's face, on which the popup builds its content.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace Plumwick::PictureColoring {

class Popup;

struct PopupCard {
  static engine::Object* Build(Popup* popup, engine::Vec2 size);
};

}  // namespace Plumwick::PictureColoring
