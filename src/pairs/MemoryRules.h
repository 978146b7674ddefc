#pragma once
// The memory game's rules in one place: how the boards grow, the clock, what a pair earns,
// how far the deal runs through the picture list, and when an interstitial may show.
#include <algorithm>
#include <array>

namespace Plumwick::TwoOfAKindGame {

struct MemoryRules {
  int firstPairs = 4;     // the first board (a stored "pairsCount" wins)
  int pairsIncrease = 2;  // each level up
  int pairsMaximum = 8;
  // Seconds per board: enough for a 3-year-old to clear the biggest board (8 pairs) with
  // room to spare, short enough that the bar is seen to move.
  float secondsPerBoard = 120;
  float scorePerPair = 10;
  int coinsPerPair = 5;
  // The picture list holds at most this many pictures per pass: the deal index wraps here.
  int dealIndexLimit = 41;
  // Leaving these levels is when an interstitial advert may show.
  std::array<int, 3> interstitialLevels{5, 10, 15};

  constexpr bool InterstitialDue(int level) const {
    return std::ranges::find(interstitialLevels, level) != interstitialLevels.end();
  }
};

inline constexpr MemoryRules Rules{};

}  // namespace Plumwick::TwoOfAKindGame
