#pragma once
// A set of mode buttons in a menu ("Neon", "ColorByNumber", "MemoryGame"). Each handler plays
// the click, sets the handover's list type to the list it was opened from (a later return to
// the home menu opens that list: the glow list for Neon, whose button is the glow list's
// free drawing, which also chooses no glow picture; else Default, the main page), closes the
// curtain while it waits 0.5 s so the click is heard, then loads the scene.
#include <string>

#include "common/TypeOfImage.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Button;
}

namespace Plumwick {

class SceneManagers : public engine::Component {
 public:
  static constexpr float ClickWait = 0.5f;
  static constexpr int kNoPicture = -1;

  std::string Scene;
  engine::TweenHandle myTween;
  engine::Ref<engine::ui::Button> Memory;
  engine::Ref<engine::ui::Button> ColorBynumber;

  void Neon();
  void ColorByNumber();
  void MemoryGame();

 private:
  TypeOfImage cameFrom_ = TypeOfImage::Default;
  void Shake(engine::ui::Button* button);
  engine::Routine Switch();
};

}  // namespace Plumwick
