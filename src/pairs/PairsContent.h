#pragma once
// The card pictures of the pairs game: "pairs/cards.json" lists them in order,
// [{"file": "cat", "name": "Cat"}, ...]; each has its picture "pairs/cards/<file>.png" and
// its sound "pairs/sounds/<file>.wav". Pictures are read once per run and shared.
#include <string>
#include <vector>

#include "pairs/PairsPicture.h"

namespace Plumwick::TwoOfAKindGame {

class PairsContent {
 public:
  static constexpr const char* ListPath = "pairs/cards.json";

  // Every listed picture whose PNG loads (a missing sound leaves the card silent); empty,
  // with a log line, when the list is missing or broken.
  static std::vector<PairsPicture> LoadPictures();
};

}  // namespace Plumwick::TwoOfAKindGame
