#pragma once
// The memory pairs game: a grid of face-down cards holding pairs of pictures. The child turns
// two cards; a pair stays open and earns score and 5 coins. A cleared board deals a bigger one
// with the next pictures; the timer ends the game when it runs out.
//
// Lifecycle: the newest controller is `instance` (from Awake). Start reads the stored board
// size and high score, finds the displays by name ("ScoreText", "TimerIcon", the child
// "Cursor"), deals the first board and opens the curtain. Update runs the score display, the
// keyboard cursor, the timer and the pause button. Turns, comparisons, level ups and the end
// states are routines of this component, so they stop with the scene.
//
// Cards are copies of `cardPrefab` under the grid, named with the pair counter, so the two
// cards of a pair carry the same name and no other card does. `cardObject` is the inactive
// template instance in the grid whose colours every copy takes. A canvas group on the
// controller's object takes the board out of play while an overlay shows.
#include <string>
#include <utility>
#include <vector>

#include "common/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "pairs/MemoryRules.h"
#include "pairs/PairsPicture.h"

namespace engine {
class Object;
namespace ui {
class EventSystem;
class GridLayoutGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Plumwick::TwoOfAKindGame {

class CoinBurst;

class TOKGameController : public engine::Component {
 public:
  static inline engine::Ref<TOKGameController> instance;


  bool matchImageToName = false;
  engine::Ref<engine::ui::EventSystem> eventSystem;
  std::string pairsType;
  std::vector<PairsPicture> pairsImage;
  std::vector<std::string> pairsText;
  engine::Ref<engine::ui::RectTransform> cardObject;
  engine::Prefab cardPrefab;
  std::vector<engine::Color> cardColors;
  int cardColorIndex = 0;
  engine::Ref<engine::ui::RectTransform> cardsGridObject;
  bool randomizePairs = true;
  float bonusPerLevel = 0;
  int currentLevel = 1;
  bool endlessMode = false;
  int currentPair = 0;
  int pairsLeft = 0;
  int pairsCount = Rules.firstPairs;
  int pairsIncrease = Rules.pairsIncrease;
  int pairsMaximum = Rules.pairsMaximum;
  bool firstOfPair = true;
  engine::Ref<engine::Object> firstObject;
  float score = 0;
  float scoreCount = 0;
  engine::Ref<engine::ui::Text> scoreText;
  std::string scoreTextPadding;
  float highScore = 0;
  float time = 10;
  float timeLeft = 10;
  engine::Ref<engine::Object> timerIcon;
  engine::Ref<engine::ui::Image> timerBar;
  engine::Ref<engine::ui::Text> timerText;
  engine::Ref<engine::ui::RectTransform> cursor;
  engine::Ref<engine::Object> pauseCanvas, gameOverCanvas, victoryCanvas;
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
  int index = 0;
  engine::Ref<CoinBurst> CoinAnim;
  engine::Ref<engine::ui::GridLayoutGroup> gridLayoutObject;

  void SelectObject(engine::Object* selectedObject);
  void ChangeScore(float changeValue);
  void UpdateLevel();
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
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& pairs);
  std::vector<PairsPicture>& ShuffleImagePairs(std::vector<PairsPicture>& pairs) { return Shuffle(pairs); }
  std::vector<std::string>& ShuffleTextPairs(std::vector<std::string>& pairs) { return Shuffle(pairs); }
  void UpdateScore();
  void UpdateTime();
  bool BarMoves(float fill) const;

  // The score as the display shows it: ceiling, padded like `scoreTextPadding` ("0000").
  static std::string FormatScore(float value, const std::string& padding);
  // The shortest decimal form of a score ("40", "12.5"), for the end overlays.
  static std::string ScoreString(float value);
  // The cards of the board being played (not the template, nor a board dealt away).
  std::vector<engine::Object*> Cards() const;
  bool isComparing() const { return comparing_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static constexpr float kTimeShownEvery = 0.1f;  // seconds between updates of the timer's bar and text
  double nextTimeShown_ = 0;                      // unscaled time of the next update

  engine::Routine Compare(engine::Ref<engine::Object> selectedObject);
  engine::Routine LevelUp(float delay);
  engine::Routine GameOver(float delay);
  engine::Routine Victory(float delay);
  void MakeCard(bool showName, int pictureIndex);
  void ShuffleGridOrder();
  void SetCardsInteractable(bool value);
  void PlayCardSound(engine::Object* card);
  void PlayEffect(bool present, SoundManager::Sound sound);
  // Where an end overlay shows the score and the high score; with needBoth, neither is
  // updated (nor the high score kept) unless both texts are there.
  struct EndTexts {
    const char* scorePath;
    const char* highScorePath;
    bool needBoth;
  };
  engine::Routine EndGame(float delay, engine::Ref<engine::Object> overlay, EndTexts texts, bool soundPresent,
                          SoundManager::Sound sound);
  void ShowEndOverlay(engine::Object* overlay, const EndTexts& texts);
  void LeaveFor(const std::string& sceneName);
  int ListLength() const;
  void StartListOver();
  void UpdateCursor();
  std::string HighScoreKey() const;
  void SetPaused(bool paused, bool touchOverlay);
  // The cards as a whole (a canvas group on this object); each card keeps its own state.
  void SetBoardInteractable(bool value);

  bool comparing_ = false;
  bool timeUpPlayed_ = false;
  long restartFrame_ = -1;
  int dealtThisBoard_ = 0;  // cards made by the deal, for their pop-in one after another
};

// For i from 0: swap item i with a uniform pick from [i, length).
template <class T>
std::vector<T>& TOKGameController::Shuffle(std::vector<T>& pairs) {
  const int length = static_cast<int>(pairs.size());
  for (int i = 0; i < length; ++i) std::swap(pairs[i], pairs[engine::Random::Range(i, length)]);
  return pairs;
}

}  // namespace Plumwick::TwoOfAKindGame
