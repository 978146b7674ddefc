/*
 * Plays the click, then loads "New" when the curtain has closed, or at once if there is no
 * curtain.
 */
#include "shell/HomeBack.h"

#include "engine/core/SceneManager.h"
#include "shell/SetDisablePanel.h"
#include "shell/SoundManager.h"

namespace Plumwick {

void HomeBack::HomeBackButton() {
  SoundManager::Play(SoundManager::Sound::Click);
  if (!SetDisablePanel::instance) {
    engine::SceneManager::LoadScene("New");
    return;
  }
  SetDisablePanel::instance->FadeOut([] { engine::SceneManager::LoadScene("New"); });
}

}  // namespace Plumwick
