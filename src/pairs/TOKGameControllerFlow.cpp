// The level flow: level up, game over, victory, restart, and leaving the scene.
#include "ads/AdManager.h"
#include "common/SetDisablePanel.h"
#include "common/SettingsKeys.h"
#include "common/Translate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "pairs/TOKGameController.h"

namespace Plumwick::TwoOfAKindGame {
namespace {

engine::ui::Text* TextAt(engine::Object* overlay, const std::string& path) {
  engine::Object* object = overlay->Find(path);
  return object ? object->GetComponent<engine::ui::Text>() : nullptr;
}

}  // namespace

// Runs from a cleared board to the next one. The cards play their removal first, and only after
// the wait does the list position decide between a next level, a victory and a fresh pass through
// the list.
engine::Routine TOKGameController::LevelUp(float delay) {
  // Asked with the level just finished, before currentLevel is raised below.
  if (Rules.InterstitialDue(currentLevel)) {
    engine::Log::Info("Interstitial due after level " + std::to_string(currentLevel));
    if (AdManager::instance) AdManager::instance->ShowInterstitial();
  }
  timeLeft = time;
  for (engine::Object* card : Cards())
    if (auto* animator = card->GetComponent<engine::ui::Animator>()) animator->Play("Remove");
  co_await engine::Seconds{delay};

  // With a list of 20, a currentPair of 12 leads to the next level. At 20 the list is used up: the
  // game is won, or in endless mode the list starts over with more pairs while currentLevel keeps
  // its number.
  if (currentPair < ListLength()) {
    currentLevel += 1;
    pairsCount += pairsIncrease;
  } else if (!endlessMode) {
    // Victory runs as a routine of its own, so its half second comes on top of the delay already
    // waited here.
    StartRoutine(Victory(0.5f));
    co_return;
  } else {
    StartListOver();
    pairsCount += pairsIncrease;
  }
  // Growth stops at the maximum: 8 pairs plus an increase of 2 under a maximum of 9 gives 9. A
  // negative increase cannot take the count below 0.
  pairsCount = std::clamp(pairsCount, 0, pairsMaximum);
  PlayEffect(soundLevelUp, SoundManager::Sound::soundLevelUp);
  engine::Log::Info("Level " + std::to_string(currentLevel) + ": " + std::to_string(pairsCount) + " pairs, score " +
                    FormatScore(score, scoreTextPadding));
  if (pairsType == "Image" || pairsType == "Text") UpdateLevel();
}

// Any pairsType other than "Text" counts the pictures, the same split StartListOver makes.
int TOKGameController::ListLength() const {
  return static_cast<int>(pairsType == "Text" ? pairsText.size() : pairsImage.size());
}

void TOKGameController::StartListOver() {
  if (randomizePairs) {
    if (pairsType == "Text") ShuffleTextPairs(pairsText);
    else ShuffleImagePairs(pairsImage);
  }
  currentPair = 0;
}

void TOKGameController::ShowEndOverlay(engine::Object* overlay, const EndTexts& texts) {
  AdManager::ChildFinished();
  overlay->SetActive(true);
  engine::ui::Text* scoreLine = TextAt(overlay, texts.scorePath);
  engine::ui::Text* highScoreLine = TextAt(overlay, texts.highScorePath);
  // With needBoth set, one missing line ends the method here, before the high score is compared or
  // stored.
  if (texts.needBoth && !(scoreLine && highScoreLine)) return;
  if (scoreLine) scoreLine->SetText(Filled(_("SCORE %s"), ScoreString(score)));
  // An equal score writes nothing. A score of 120 against 100 is stored first, so the high score
  // line below already shows 120.
  if (score > highScore) {
    highScore = score;
    engine::Settings::SetFloat(HighScoreKey(), highScore);
    engine::Settings::Save();
  }
  if (highScoreLine) highScoreLine->SetText(Filled(_("HIGH SCORE %s"), ScoreString(highScore)));
}

engine::Routine TOKGameController::GameOver(float delay) {
  return EndGame(delay, gameOverCanvas, {"BottomMenu/ScoreTexts/TextScore", "BottomMenu/HighScore/TextHighScore", false},
                 soundGameOver, SoundManager::Sound::soundGameOver);
}

engine::Routine TOKGameController::Victory(float delay) {
  return EndGame(delay, victoryCanvas, {"ScoreTexts/TextScore", "ScoreTexts/TextHighScore", true}, soundVictory,
                 SoundManager::Sound::soundVictory);
}

// Both end states stop the game at once and show their overlay after `delay`.
engine::Routine TOKGameController::EndGame(float delay, engine::Ref<engine::Object> overlay, EndTexts texts,
                                           bool soundPresent, SoundManager::Sound sound) {
  isGameOver = true;
  if (overlay) SetBoardInteractable(false);
  // The parameters are taken by value because they are read after this wait, when GameOver or
  // Victory has returned and its temporary EndTexts is gone.
  co_await engine::Seconds{delay};
  // Without an overlay the game still counts as over, but nothing is shown or played.
  if (!overlay) co_return;
  ShowEndOverlay(overlay.get(), texts);
  PlayEffect(soundPresent, sound);
}

void TOKGameController::Restart() {
  // The restart button and the confirm key may both ask in the same frame.
  const long frame = engine::Time::frameCount;
  if (restartFrame_ == frame) return;
  restartFrame_ = frame;
  if (AdManager::instance) AdManager::instance->ShowInterstitial();

  engine::Settings::DeleteKey(SettingsKeys::PairsCount);
  engine::Settings::Save();
  // A turn or level up of the board being left must not land on the new one.
  StopAllRoutines();
  // The routines stopped above can no longer reset this flag, so it is cleared by hand.
  comparing_ = false;
  if (isPaused) SetPaused(false, true);
  for (auto* overlay : {gameOverCanvas.get(), victoryCanvas.get()})
    if (overlay) overlay->SetActive(false);
  isGameOver = false;
  // Undoes the lock that EndGame put on the board.
  SetBoardInteractable(true);
  timeUpPlayed_ = false;
  timeLeft = time;
  // Again is a new game: the first board, new pictures, a score of 0.
  currentLevel = 1;
  // Drops what LevelUp added: a game that began with 4 pairs and grew to 10 starts again with 4.
  pairsCount = firstPairs_;
  score = 0;
  scoreCount = 0;
  // Comes before UpdateLevel, so that the new board finds currentPair at 0 and any new shuffle
  // done.
  StartListOver();
  // Only the new board's pairs are left; its cards are named 0, 1, ... again.
  pairsLeft = 0;
  UpdateLevel();
  UpdateScore();
  UpdateTime();
  PlayEffect(soundSelect, SoundManager::Sound::soundSelect);
}

void TOKGameController::LeaveFor(const std::string& sceneName) {
  // The time scale is global, so a pause would otherwise carry over into the next scene.
  engine::Time::timeScale = 1;
  // The callback holds its own copy of the name, since the caller's string may be gone when the
  // fade ends.
  if (SetDisablePanel::instance)
    SetDisablePanel::instance->FadeOut([sceneName] { engine::SceneManager::LoadScene(sceneName); });
  else
    engine::SceneManager::LoadScene(sceneName);
}

void TOKGameController::MainMenu() { LeaveFor(mainMenuLevelName); }

void TOKGameController::BackToHome() {
  PlayEffect(soundSelect, SoundManager::Sound::soundSelect);
  LeaveFor("New");
}

}  // namespace Plumwick::TwoOfAKindGame
