#pragma once
// The board of the memory game and the deal that fills it. Cards are copies of `cardPrefab`
// under the grid, named with the pair counter, so the two cards of a pair carry the same name
// and no other card does. `cardObject` is the inactive template instance in the grid whose
// colours every copy takes; each board takes the next of `cardColors`. The deal runs through
// the picture list (or the word list) `pairsCount` pairs at a time and wraps at the rules'
// limit.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "pairs/PairsPicture.h"

namespace engine {
class Component;
class Object;
namespace ui {
class EventSystem;
class GridLayoutGroup;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace Plumwick::TwoOfAKindGame {

class PairsDeal {
 public:
  // Scene data.
  bool matchImageToName = false;
  std::vector<PairsPicture> pairsImage;
  std::vector<std::string> pairsText;
  engine::Ref<engine::ui::RectTransform> cardObject;
  engine::Prefab cardPrefab;
  std::vector<engine::Color> cardColors;
  engine::Ref<engine::ui::RectTransform> cardsGridObject;
  engine::Ref<engine::ui::GridLayoutGroup> gridLayoutObject;
  bool randomizePairs = true;

  std::string pairsType;  // "Image" or "Text": the list the game deals from; empty: none
  int cardColorIndex = 0;
  int currentPair = 0;    // the next picture of the list to deal
  int pairsLeft = 0;      // pairs of the board not found yet

  // Chooses the list to deal from (shuffled, with `randomizePairs`); false when both are empty.
  bool ChooseList();
  // Deals a board of pairsCount pairs in place of the old one; each card's click calls
  // select (a listener owned by owner) and the last card dealt is selected. False when there
  // is no template to deal from.
  bool Deal(int pairsCount, const std::function<void(engine::Object*)>& select, engine::Component* owner,
            engine::ui::EventSystem* eventSystem);
  // The cards of the board being played (not the template, nor a board dealt away).
  std::vector<engine::Object*> Cards() const;
  // A found pair stays out of play (and out of the keyboard's way) whatever value is.
  void SetCardsInteractable(bool value);
  // Whether the list has pictures left to deal.
  bool ListLeft() const { return currentPair < ListLength(); }
  // The list from its start again, shuffled with `randomizePairs`.
  void StartListOver();

  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& pairs);

 private:
  int ListLength() const;
  void ColourTemplate(engine::Object& cardTemplate);
  void ShuffleGridOrder();
  void MakeCard(bool showName, int pictureIndex, const std::function<void(engine::Object*)>& select,
                engine::Component* owner, engine::ui::EventSystem* eventSystem);

  int dealtThisBoard_ = 0;  // cards made by the deal, for their pop-in one after another
};

// For i from 0: swap item i with a uniform pick from [i, length).
template <class T>
std::vector<T>& PairsDeal::Shuffle(std::vector<T>& pairs) {
  const int length = static_cast<int>(pairs.size());
  for (int i = 0; i < length; ++i) std::swap(pairs[i], pairs[engine::Random::Range(i, length)]);
  return pairs;
}

}  // namespace Plumwick::TwoOfAKindGame
