#pragma once
// Fits the cards of the pairs grid into the grid's rectangle on any screen: it picks the
// number of columns that gives the biggest cards (3 wide : 4 high, never wider than
// `maxCardWidth`), so a board of 16 is 4 x 4 on a phone and 8 x 2 on a wide tablet.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Plumwick::TwoOfAKindGame {

class PairsGridFit : public engine::Component {
 public:
  static constexpr float Aspect = 0.75f;  // card width / height
  float spacingRatio = 0.1f;             // of the card width
  float maxCardWidth = 440;

  struct Fit {
    engine::Vec2 cell;
    engine::Vec2 spacing;
    int columns = 1;
    int rows = 1;
  };
  static Fit Compute(engine::Vec2 area, int cards, float spacingRatio, float maxCardWidth);

 protected:
  void LateUpdate() override;
};

}  // namespace Plumwick::TwoOfAKindGame
