#pragma once
// Plays its effect when the pointer clicks its object.
#include "common/SoundManager.h"
#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace Plumwick {

class PlaySoundUi : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  SoundManager::Sound sound = SoundManager::Sound::Click;

  void OnPointerClick(engine::ui::PointerEventData&) override {
    SoundManager::Play(sound);
  }
};

}  // namespace Plumwick
