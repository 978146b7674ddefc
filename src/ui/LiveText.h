#pragma once
// The text of a label on an object that lives through scene loads (the ad panels and cards):
// shown through _() now and again whenever the language changes. A scene's own labels need
// none: the next scene load makes them again in the new language.
#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

namespace Plumwick {

class LiveText : public engine::Component {
 public:
  // Shows `text` (marked for translation by the caller, with N_) on label from now on.
  static engine::ui::Text* On(engine::ui::Text* label, const char* text);

 private:
  void Show();

  const char* text_ = "";
};

}  // namespace Plumwick
