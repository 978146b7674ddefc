#include "shell/SceneManagers.h"

#include "common/SetDisablePanel.h"
#include "common/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace Plumwick {

void SceneManagers::Neon() {
  Scene = "Neon";
  cameFrom_ = TypeOfImage::Glow;
  StartRoutine(Switch());
}

void SceneManagers::ColorByNumber() {
  Shake(ColorBynumber.get());
  Scene = "ColorByNumber";
  cameFrom_ = TypeOfImage::Default;
  StartRoutine(Switch());
}

void SceneManagers::MemoryGame() {
  Shake(Memory.get());
  Scene = "MemoryGame";
  cameFrom_ = TypeOfImage::Default;
  StartRoutine(Switch());
}

void SceneManagers::Shake(engine::ui::Button* button) {
  if (button) myTween = engine::Tweens::ShakeScale(button->gameObject(), 0.3f, 0.4f, 10, 90, true);
}

engine::Routine SceneManagers::Switch() {
  SoundManager::Play(SoundManager::Sound::Click);
  if (SetDisablePanel::instance) {
    SetDisablePanel::instance->typeOfImage = cameFrom_;
    // Free drawing from the glow list: back there on leaving, on a blank page (no picture).
    if (cameFrom_ == TypeOfImage::Glow) SetDisablePanel::instance->SelectedImageID = kNoPicture;
    // The curtain closes (and blocks input) during the wait, so this change fades like every other.
    SetDisablePanel::instance->FadeOut([] {});
  }
  co_await engine::Seconds{ClickWait};
  engine::SceneManager::LoadScene(Scene);
}

}  // namespace Plumwick
