#pragma once
// The popup "not_enough_coins": opened when the child taps unlock with fewer coins than the
// price, so a tap never does nothing. It says how many coins are needed and offers the ways
// to get them: a video for 60 coins when an ad manager exists ("Watch: +60"), and the
// memory game, where coins are won ("Earn coins"). OK closes it.
#include "colorbynumber/framework/Popup.h"

namespace Plumwick::PictureColoring {

class NotEnoughCoinsPopup : public Popup {
 public:
  static NotEnoughCoinsPopup* Build(engine::Object* parent);
  // Leaves for the memory game behind the curtain.
  void EarnCoins();
};

}  // namespace Plumwick::PictureColoring
