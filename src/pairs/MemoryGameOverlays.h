#pragma once
// The three overlays of the pairs scene, each a dimmed screen with a card that pops up:
//   "pauseCanvas"     Unpause, Restart, BackToHome
//   "gameOverCanvas"  BottomMenu/ScoreTexts/TextScore, BottomMenu/HighScore/TextHighScore,
//                     Restart, BackToHome
//   "victoryCanvas"   ScoreTexts/TextScore, ScoreTexts/TextHighScore, Restart, BackToHome
// Buttons are named after the controller handler they call; the first one has the keyboard
// focus while its overlay shows.
namespace engine {
class Object;
}

namespace Plumwick::TwoOfAKindGame {

class TOKGameController;

class MemoryGameOverlays {
 public:
  static engine::Object* Pause(engine::Object* canvas, TOKGameController* controller);
  static engine::Object* GameOver(engine::Object* canvas, TOKGameController* controller);
  static engine::Object* Victory(engine::Object* canvas, TOKGameController* controller);
};

}  // namespace Plumwick::TwoOfAKindGame
