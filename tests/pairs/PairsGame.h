#pragma once
// The pairs scene, headless, with shortcuts to read and play its board: the cards grouped by
// pair, turning a card as a click would, and clearing the whole board.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "pairs/PairsCard.h"
#include "pairs/TOKGameController.h"
#include "support/AppHarness.h"

namespace pairstest {

using Plumwick::TwoOfAKindGame::PairsCard;
using Plumwick::TwoOfAKindGame::PairsPicture;
using Plumwick::TwoOfAKindGame::TOKGameController;

class PairsGame {
 public:
  explicit PairsGame(const std::string& dataDir = "", int width = 360, int height = 640)
      : app(testsupport::HarnessOptions{.width = width, .height = height, .scene = "MemoryGame", .dataDir = dataDir}) {
    app.Seconds(0.5f);
  }

  TOKGameController& game() { return *TOKGameController::instance; }

  // The cards of the board by name: two per pair.
  std::map<std::string, std::vector<engine::Object*>> Pairs() {
    std::map<std::string, std::vector<engine::Object*>> pairs;
    for (engine::Object* card : game().Cards()) pairs[card->name].push_back(card);
    return pairs;
  }
  static bool FaceUp(engine::Object* card) { return card->GetComponent<PairsCard>()->faceUp(); }

  // Turns two cards as two clicks would and waits for the comparison to end.
  void TurnPair(engine::Object* first, engine::Object* second) {
    game().SelectObject(first);
    game().SelectObject(second);
    app.Seconds(0.75f);
  }
  void FindPair(const std::string& name) {
    auto cards = Pairs()[name];
    TurnPair(cards.at(0), cards.at(1));
  }
  // Finds every pair, then waits for the level up to deal the next board.
  void ClearBoard() {
    for (auto& [name, cards] : Pairs()) TurnPair(cards.at(0), cards.at(1));
    app.Seconds(1.2f);
  }
  // A list of `count` pictures named "p0", "p1", ... (all with the first real picture).
  std::vector<PairsPicture> Pictures(int count) {
    std::vector<PairsPicture> pictures;
    for (int i = 0; i < count; ++i) pictures.push_back({game().deal.pairsImage.at(0).sprite, "p" + std::to_string(i), nullptr});
    return pictures;
  }
  std::string Text(const std::string& path) {
    engine::Object* o = app.Find(path);
    auto* text = o ? o->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }

  testsupport::AppHarness app;
};

}  // namespace pairstest
