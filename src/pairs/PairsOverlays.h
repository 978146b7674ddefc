#pragma once
// The overlays of the memory game that MemoryGameOverlays builds: the pause menu and the two
// end states, game over and victory, which show the score and the high score.
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace Plumwick::TwoOfAKindGame {

class PairsScoreboard;

class PairsOverlays {
 public:
  // Where an end overlay shows the score and the high score; with needBoth, neither is
  // updated (nor the high score kept) unless both texts are there.
  struct EndTexts {
    const char* scorePath;
    const char* highScorePath;
    bool needBoth;
  };
  static constexpr EndTexts GameOverTexts{"BottomMenu/ScoreTexts/TextScore", "BottomMenu/HighScore/TextHighScore",
                                          false};
  static constexpr EndTexts VictoryTexts{"ScoreTexts/TextScore", "ScoreTexts/TextHighScore", true};

  engine::Ref<engine::Object> pauseCanvas, gameOverCanvas, victoryCanvas;

  void HideAll();
  void HideEndStates();
  void ShowPause(bool shown);
  // Shows an end overlay with the score, keeping it as the high score when it beats it.
  void ShowEnd(engine::Object& overlay, const EndTexts& texts, PairsScoreboard& scoreboard);
};

}  // namespace Plumwick::TwoOfAKindGame
