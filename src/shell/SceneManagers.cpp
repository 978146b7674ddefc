/*
 * Changes scene for the mode buttons: each handler puts its scene's name in Scene and starts
 * Switch, which plays the click, closes the curtain and loads that scene after ClickWait. Switch
 * reads Scene only once the wait is over, so the name has to stay put until then.
 */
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
  StartRoutine(Switch());
}

void SceneManagers::ColorByNumber() {
  Shake(ColorBynumber.get());
  Scene = "ColorByNumber";
  StartRoutine(Switch());
}

void SceneManagers::MemoryGame() {
  Shake(Memory.get());
  Scene = "MemoryGame";
  StartRoutine(Switch());
}

void SceneManagers::Shake(engine::ui::Button* button) {
  if (button) myTween = engine::Tweens::ShakeScale(button->gameObject(), 0.3f, 0.4f, 10, 90, true);
}

engine::Routine SceneManagers::Switch() {
  SoundManager::Play(SoundManager::Sound::Click);
  // With no handover object the scene still changes, only without the curtain.
  if (SetDisablePanel::instance) {
    SetDisablePanel::instance->typeOfImage = TypeOfImage::Default;
    // The curtain closes (and blocks input) during the wait, so this change fades like every other.
    SetDisablePanel::instance->FadeOut([] {});
  }
  co_await engine::Seconds{ClickWait};
  engine::SceneManager::LoadScene(Scene);
}

}  // namespace Plumwick
