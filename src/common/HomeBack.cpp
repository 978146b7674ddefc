/*
 * Plays the click and leaves for "New", handing the load to the curtain as a callback, or loading
 * at once without one.
 */
#include "common/HomeBack.h"

#include "common/SetDisablePanel.h"
#include "common/SoundManager.h"
#include "engine/core/SceneManager.h"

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
