#pragma once
// The coin burst of a found pair (`CoinAnim`): a handful of coins pop out of where the pair
// lies, then fly to the coin counter and vanish there. UI images under its own object, so
// they draw above the cards; the coins stop with the game's time scale, like a particle
// effect of the scene would.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace Plumwick::TwoOfAKindGame {

class CoinBurst : public engine::Component {
 public:
  int coins = 6;
  float burstSeconds = 0.35f;
  float flySeconds = 0.45f;
  // Where the coins go (the coin counter); without one they fade where they burst.
  engine::Ref<engine::ui::RectTransform> target;

  // Bursts at a world position (a card's centre).
  void PlayAt(engine::Vec3 worldPosition);
  int coinsInFlight() const;
};

}  // namespace Plumwick::TwoOfAKindGame
