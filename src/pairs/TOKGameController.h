#pragma once
// The memory pairs game: a grid of face-down cards holding pairs of pictures. The child turns
// two cards; a pair stays open and earns score and 5 coins. A cleared board deals a bigger one
// with the next pictures; the timer ends the game when it runs out. The controller owns the
// deal and the board (PairsDeal), the score and clock (PairsScoreboard) and the overlays
// (PairsOverlays), and runs the turns, the levels, the pause and the end states.
//
// Lifecycle: the newest controller is `instance` (from Awake). Start finds the displays by
// name ("ScoreText", "TimerIcon", the child "Cursor"), reads the high score, deals the first
// board and opens the curtain. Update runs the score display, the keyboard cursor, the timer
// and the pause button. Turns, comparisons, level ups and the end states are routines of this
// component, so they stop with the scene. A canvas group on the controller's object takes the
// board out of play while an overlay shows. The app sent to the background pauses the game
// with its overlay, so the child comes back to the clock where it stood.
#include <string>
#include <vector>

#include "common/SoundManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "pairs/MemoryRules.h"
#include "pairs/PairsDeal.h"
#include "pairs/PairsOverlays.h"
#include "pairs/PairsScoreboard.h"

namespace engine {
class Object;
namespace ui {
class EventSystem;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace Plumwick::TwoOfAKindGame {

class CoinBurst;

class TOKGameController : public engine::Component {
 public:
  static inline engine::Ref<TOKGameController> instance;

  PairsDeal deal;
  PairsScoreboard scoreboard;
  PairsOverlays overlays;
  engine::Ref<engine::ui::EventSystem> eventSystem;
  float bonusPerLevel = 0;
  int currentLevel = 1;
  bool endlessMode = false;
  int pairsCount = Rules.firstPairs;
  int pairsIncrease = Rules.pairsIncrease;
  int pairsMaximum = Rules.pairsMaximum;
  bool firstOfPair = true;
  engine::Ref<engine::Object> firstObject;
  engine::Ref<engine::ui::RectTransform> cursor;
  bool isGameOver = false;
  std::string mainMenuLevelName = "New";
  // Effects are switched on by their presence; they play through the sound manager.
  bool soundSelect = false, soundCorrect = false, soundWrong = false, soundTimeUp = false, soundLevelUp = false,
       soundGameOver = false, soundVictory = false;
  std::string soundSourceTag = "Sound";
  engine::Ref<engine::Object> soundSource;
  std::string confirmButton = "Submit";
  std::string pauseButton = "Cancel";
  bool isPaused = false;
  engine::Ref<engine::Object> buttonBeforePause;
  engine::Ref<CoinBurst> CoinAnim;

  void SelectObject(engine::Object* selectedObject);
  void UpdateLevel();
  // Again: a new game on the first board with a score of 0 (the high score stays).
  void Restart();
  void MainMenu();
  void BackToHome();
  // The pause button and key: pauses or resumes, and leaves for `mainMenuLevelName` once
  // the game has ended.
  void PauseButton();
  void Pause(bool showMenu);
  void Unpause();
  void CoinsPause();
  void CoinsUnPause();
  void UpdateTime();

  // The cards of the board being played (not the template, nor a board dealt away).
  std::vector<engine::Object*> Cards() const { return deal.Cards(); }
  bool isComparing() const { return comparing_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  engine::Routine Compare(engine::Ref<engine::Object> selectedObject);
  engine::Routine LevelUp(float delay);
  engine::Routine GameOver(float delay);
  engine::Routine Victory(float delay);
  void PlayCardSound(engine::Object* card);
  void PlayEffect(bool present, SoundManager::Sound sound);
  engine::Routine EndGame(float delay, engine::Ref<engine::Object> overlay, PairsOverlays::EndTexts texts,
                          bool soundPresent, SoundManager::Sound sound);
  void LeaveFor(const std::string& sceneName);
  void UpdateCursor();
  void SetPaused(bool paused, bool touchOverlay);
  // The cards as a whole (a canvas group on this object); each card keeps its own state.
  void SetBoardInteractable(bool value);

  bool comparing_ = false;
  bool timeUpPlayed_ = false;
  long restartFrame_ = -1;
  int firstPairs_ = Rules.firstPairs;  // the board every game starts on
};

}  // namespace Plumwick::TwoOfAKindGame
