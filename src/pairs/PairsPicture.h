#pragma once
// One picture of the pairs game: what a card shows, the name a child hears and reads, and
// the card's own little sound.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {
class Sprite;
}

namespace Plumwick::TwoOfAKindGame {

struct PairsPicture {
  std::shared_ptr<engine::Sprite> sprite;
  std::string name;
  engine::AudioClipHandle sound;
};

}  // namespace Plumwick::TwoOfAKindGame
