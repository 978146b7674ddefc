#pragma once
// Plays a clip once on the audio player of the object tagged `soundSourceTag`: at its start
// when `playOnStart`, or when asked (the pairs board plays a card's own sound as it turns).
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Plumwick::TwoOfAKindGame {

class TOKPlaySound : public engine::Component {
 public:
  engine::AudioClipHandle sound;
  std::string soundSourceTag = "Sound";
  bool playOnStart = true;

  void PlaySound(const engine::AudioClipHandle& clip);
  void PlaySoundCurrent() { PlaySound(sound); }

 protected:
  void Start() override {
    if (playOnStart) PlaySound(sound);
  }
};

}  // namespace Plumwick::TwoOfAKindGame
