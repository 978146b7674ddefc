#pragma once
// A sound on/off button that remembers its volume. On creation it finds its sound object (by
// tag when none is set), takes the volume stored under `playerPref` (falling back to the
// player's own volume) and applies it. ToggleSound switches between `volumeOn` and
// `volumeOff`; the button is half transparent whenever the volume is not `volumeOn`.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace Plumwick::TwoOfAKindGame {

class TOKToggleSound : public engine::Component {
 public:
  std::string soundObjectTag = "Sound";
  engine::Ref<engine::Object> soundObject;
  std::string playerPref = "SoundVolume";
  float currentState = 1;
  float volumeOn = 1;
  float volumeOff = 0;

  void ToggleSound();
  void SetSound();
  void StartSound();

 protected:
  void Awake() override;

 private:
  void FindSoundObject();
};

}  // namespace Plumwick::TwoOfAKindGame
