#pragma once
// An effect sound of the paint screen, when the run has a sound manager.
#include "shell/SoundManager.h"

namespace Plumwick {

inline void PlaySfx(SoundManager::Sound sound) {
  if (SoundManager::instance) SoundManager::instance->PlaySfx(sound);
}

}  // namespace Plumwick
