#pragma once
// The picture list of a pairs scene, handed to the controller on the same object when this
// component is created (before the controller starts). TOKPairsText does the same for a
// list of words.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "pairs/PairsPicture.h"
#include "pairs/TOKGameController.h"

namespace Plumwick::TwoOfAKindGame {

class TOKPairsImage : public engine::Component {
 public:
  std::vector<PairsPicture> pairsImage;

 protected:
  void Awake() override {
    if (auto* controller = GetComponent<TOKGameController>()) controller->deal.pairsImage = pairsImage;
  }
};

class TOKPairsText : public engine::Component {
 public:
  std::vector<std::string> pairsText;

 protected:
  void Awake() override {
    if (auto* controller = GetComponent<TOKGameController>()) controller->deal.pairsText = pairsText;
  }
};

}  // namespace Plumwick::TwoOfAKindGame
