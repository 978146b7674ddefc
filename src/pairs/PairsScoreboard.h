#pragma once
// The memory game's score and clock with their displays: the score display ("ScoreText")
// runs after the score, and the clock ("TimerIcon", its "Bar" and "Text") counts the
// seconds of a board down. The high score is kept per scene in the settings store.
//
// Lifecycle: FindDisplays at the controller's Start; Tick and ShowTime every frame of play,
// ShowScore every frame.
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Object;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Plumwick::TwoOfAKindGame {

class PairsScoreboard {
 public:
  float score = 0;
  float scoreCount = 0;  // what the display shows, running after `score`
  engine::Ref<engine::ui::Text> scoreText;
  std::string scoreTextPadding;
  float highScore = 0;
  float time = 10;  // scene data: seconds per board
  float timeLeft = 10;
  engine::Ref<engine::Object> timerIcon;
  engine::Ref<engine::ui::Image> timerBar;
  engine::Ref<engine::ui::Text> timerText;

  // Finds the displays by name, reads the high score and starts the clock.
  void FindDisplays();
  void ChangeScore(float changeValue);
  void ShowScore();
  // The clock runs down by the frame's step, never below 0.
  void Tick();
  // Shows the clock's bar and seconds.
  void ShowTime();
  // Keeps the score as the high score when it beats it.
  void KeepHighScore();
  // A new game: a score of 0 and a full clock.
  void Reset();

  // The score as the display shows it: ceiling, padded like `scoreTextPadding` ("0000").
  static std::string FormatScore(float value, const std::string& padding);
  // The shortest decimal form of a score ("40", "12.5"), for the end overlays.
  static std::string ScoreString(float value);

 private:
  static constexpr float kTimeShownEvery = 0.1f;  // seconds between updates of the timer's bar and text

  bool BarMoves(float fill) const;
  static std::string HighScoreKey();

  double nextTimeShown_ = 0;  // unscaled time of the next update
};

}  // namespace Plumwick::TwoOfAKindGame
