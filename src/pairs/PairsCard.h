#pragma once
// One card of the pairs board and its template. The card is a button whose animator plays
// "Select" (turns over to show its face), "Unselect" (turns back), "Wrong" (shakes, then turns
// back), "Correct" (bounces with a burst of sparkles) and "Remove" (shrinks away).
//
//   Card                 draw cache, button, animator, PairsCard, TOKPlaySound
//     Shadow
//     CardFront          the face's frame, coloured per board; turns about its vertical axis
//       Paper
//       Image            the picture
//       Text             the picture's name
//       CardBack         coloured per board; shown while the card lies face down
//     Sparkle 0..2
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace Plumwick::TwoOfAKindGame {

class PairsCard : public engine::Component {
 public:
  static constexpr float TurnSeconds = 0.3f;
  static constexpr const char* PrefabName = "PairsCard";

  engine::Ref<engine::Object> front;
  engine::Ref<engine::Object> back;
  engine::Ref<engine::Object> shadow;  // narrows with the card as it turns
  // Part of a pair that has been found: it stays face up and out of play.
  bool found = false;

  // 0 lies face down, 1 face up; in between the card is turning (the back hides at 0.5).
  float turn() const { return turn_; }
  void SetTurn(float value);
  bool faceUp() const { return turn_ >= 0.5f; }
  // Takes the board colours of `cardTemplate` (its "CardFront" and "CardFront/CardBack").
  void TakeColours(const engine::Object& cardTemplate);

  // The template: a face-down card that fills the cell its grid gives it.
  static engine::Prefab Template();
  // A newly dealt card pops onto the board, after `delay` seconds.
  static void PopIn(engine::Object* card, float delay);

 protected:
  void LateUpdate() override;

 private:
  bool LiesStill() const;

  float turn_ = 0;
};

}  // namespace Plumwick::TwoOfAKindGame
