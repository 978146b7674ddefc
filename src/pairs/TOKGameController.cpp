#include "pairs/TOKGameController.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "common/BackKey.h"
#include "common/CoinManager.h"
#include "common/SetDisablePanel.h"
#include "common/SettingsKeys.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "pairs/CoinBurst.h"
#include "pairs/PairsCard.h"
#include "pairs/TOKPlaySound.h"

namespace Plumwick::TwoOfAKindGame {
namespace {

engine::ui::Button* ButtonOf(engine::Object* card) { return card ? card->GetComponent<engine::ui::Button>() : nullptr; }

void PlayState(engine::Object* card, const char* state) {
  if (auto* animator = card ? card->GetComponent<engine::ui::Animator>() : nullptr) animator->Play(state);
}

}  // namespace

// Start-up, the per-frame step and the pause.

void TOKGameController::Awake() { instance = this; }

void TOKGameController::OnDestroy() {
  // Neither a pause nor the one-finger input outlives the scene.
  if (isPaused) engine::Time::timeScale = 1;
  engine::Input::SetMultiTouchEnabled(true);
}

void TOKGameController::SetBoardInteractable(bool value) {
  if (auto* group = GetComponent<engine::ui::CanvasGroup>()) group->interactable = value;
}

void TOKGameController::Start() {
  // Every game starts on the first board: a board size stored by an earlier game would
  // leave a small child on the biggest board for good.
  firstPairs_ = pairsCount;
  engine::Input::SetMultiTouchEnabled(false);
  eventSystem = engine::ui::EventSystem::current();
  // The board reaches the bottom of the screen: the banner stays away while the game lives.
  AdManager::KeepBannerAway(*this);

  overlays.HideAll();

  scoreboard.FindDisplays();
  if (engine::Object* frame = gameObject()->Find("Cursor")) {
    cursor = frame->GetComponent<engine::ui::RectTransform>();
    frame->SetActive(false);
  }
  if (!soundSourceTag.empty()) soundSource = engine::Object::FindWithTag(soundSourceTag);

  if (deal.ChooseList()) UpdateLevel();
  if (SetDisablePanel::instance) SetDisablePanel::instance->FadeIN();
}

void TOKGameController::Update() {
  // While an advertisement is on screen the game waits: no clock runs, no key reaches it.
  if (BackKey::OverlayTakesIt()) return;
  scoreboard.ShowScore();
  if (isGameOver) {
    // A selected button (the overlay's) takes the confirm key itself; restarting here as well
    // would hand the key on to a card of the new board.
    const bool buttonTakesIt = eventSystem && eventSystem->currentSelectedGameObject() &&
                               eventSystem->currentSelectedGameObject()->activeInHierarchy();
    if (engine::Input::GetButtonDown(confirmButton) && !buttonTakesIt) Restart();
    else if (engine::Input::GetButtonDown(pauseButton)) PauseButton();
    return;
  }
  UpdateCursor();
  scoreboard.Tick();
  UpdateTime();
  if (engine::Input::GetButtonDown(pauseButton)) PauseButton();
}

void TOKGameController::PauseButton() {
  if (isGameOver) MainMenu();
  else if (isPaused) Unpause();
  else Pause(true);
}

void TOKGameController::UpdateCursor() {
  if (!cursor) return;
  engine::Object* frame = cursor->gameObject();
  if (engine::Input::GetAxis("Horizontal") != 0 || engine::Input::GetAxis("Vertical") != 0) frame->SetActive(true);
  if (engine::Input::GetAxis("Mouse X") != 0 || engine::Input::GetAxis("Mouse Y") != 0 ||
      engine::Input::GetMouseButtonDown(0) || engine::Input::touchCount() > 0)
    frame->SetActive(false);
  engine::Object* selected = eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
  if (!selected || !frame->activeSelf()) return;
  // Moved only when the selection moved: each move is a change to draw, and a frame resting on
  // a card would keep the board drawing every frame.
  if (frame->position() != selected->position()) frame->SetPosition(selected->position());
  // The frame hugs the selected control, whatever its size.
  if (auto* rect = selected->GetComponent<engine::ui::RectTransform>()) {
    const engine::Vec2 size = rect->rect().size() + engine::Vec2{40, 40};
    if (cursor->sizeDelta() != size) cursor->SetSizeDelta(size);
  }
}

void TOKGameController::UpdateTime() {
  if (!scoreboard.timerIcon) return;
  scoreboard.ShowTime();
  if (scoreboard.timeLeft > 0 || isGameOver) return;
  StartRoutine(GameOver(0.5f));
  if (auto* animator = scoreboard.timerIcon->GetComponent<engine::ui::Animator>()) animator->Play("TimeUp");
  if (!timeUpPlayed_) {
    timeUpPlayed_ = true;
    PlayEffect(soundTimeUp, SoundManager::Sound::soundTimeUp);
  }
}

void TOKGameController::SetPaused(bool paused, bool touchOverlay) {
  isPaused = paused;
  engine::Time::timeScale = paused ? 0.f : 1.f;
  // Under an overlay the cards take neither clicks nor the keyboard's selection.
  SetBoardInteractable(!paused && !isGameOver);
  if (paused) buttonBeforePause = eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
  if (touchOverlay) overlays.ShowPause(paused);
  if (!paused && eventSystem) eventSystem->SetSelectedGameObject(buttonBeforePause.get());
  PlayEffect(soundSelect, SoundManager::Sound::soundSelect);
}

void TOKGameController::OnApplicationPause(bool paused) {
  if (paused && !isPaused && !isGameOver) Pause(true);
}

void TOKGameController::Pause(bool showMenu) { SetPaused(true, showMenu); }
void TOKGameController::Unpause() { SetPaused(false, true); }
void TOKGameController::CoinsPause() { SetPaused(true, false); }
void TOKGameController::CoinsUnPause() { SetPaused(false, false); }

void TOKGameController::PlayEffect(bool present, SoundManager::Sound sound) {
  if (present && soundSource) SoundManager::Play(sound);
}

// The turns: two cards at a time.

void TOKGameController::UpdateLevel() {
  engine::Settings::SetInt(SettingsKeys::PairsCount, pairsCount);
  const auto select = [this](engine::Object* card) { SelectObject(card); };
  if (deal.Deal(pairsCount, select, this, eventSystem.get())) firstOfPair = true;
}

void TOKGameController::PlayCardSound(engine::Object* card) {
  if (!soundSource) return;
  PlayEffect(soundSelect, SoundManager::Sound::soundSelect);
  if (auto* sound = card->GetComponent<TOKPlaySound>()) sound->PlaySoundCurrent();
}

void TOKGameController::SelectObject(engine::Object* selectedObject) {
  if (!selectedObject) return;
  if (firstOfPair) {
    if (auto* button = ButtonOf(selectedObject)) button->SetInteractable(false);
    if (eventSystem) eventSystem->SetSelectedGameObject(selectedObject);
    PlayState(selectedObject, "Select");
    firstObject = selectedObject;
    firstOfPair = false;
    PlayCardSound(selectedObject);
  } else {
    deal.SetCardsInteractable(false);
    PlayState(selectedObject, "Select");
    PlayCardSound(selectedObject);
    StartRoutine(Compare(selectedObject));
  }
  PlayEffect(soundSelect, SoundManager::Sound::soundSelect);
}

engine::Routine TOKGameController::Compare(engine::Ref<engine::Object> selectedObject) {
  comparing_ = true;
  co_await engine::Seconds{0.4f};
  if (selectedObject && firstObject && firstObject->name == selectedObject->name) {
    for (engine::Object* card : {firstObject.get(), selectedObject.get()}) {
      PlayState(card, "Correct");
      if (auto* look = card->GetComponent<PairsCard>()) look->found = true;
      if (auto* button = ButtonOf(card)) {
        button->SetInteractable(false);
        button->onClick.RemoveAllListeners();
      }
    }
    scoreboard.ChangeScore(bonusPerLevel);
    if (CoinManager::instance) CoinManager::instance->AddCoin(Rules.coinsPerPair);
    if (CoinAnim) CoinAnim->PlayAt(selectedObject->position());
    PlayEffect(soundCorrect, SoundManager::Sound::soundCorrect);
    deal.pairsLeft -= 1;
    if (deal.pairsLeft <= 0) StartRoutine(LevelUp(0.5f));
  } else {
    PlayState(firstObject.get(), "Wrong");
    PlayState(selectedObject.get(), "Wrong");
    PlayEffect(soundWrong, SoundManager::Sound::soundWrong);
  }
  co_await engine::Seconds{0.3f};
  firstOfPair = true;
  deal.SetCardsInteractable(true);
  if (eventSystem) {
    for (engine::Object* card : Cards())
      if (auto* button = ButtonOf(card); button && button->interactable()) eventSystem->SetSelectedGameObject(card);
    eventSystem->SetSelectedGameObject(selectedObject.get());
  }
  comparing_ = false;
}

// The level flow: level up, game over, victory, restart, and leaving the scene.

engine::Routine TOKGameController::LevelUp(float delay) {
  if (Rules.InterstitialDue(currentLevel)) {
    engine::Log::Info("Interstitial due after level " + std::to_string(currentLevel));
    if (AdManager::instance) AdManager::instance->ShowInterstitial();
  }
  scoreboard.timeLeft = scoreboard.time;
  for (engine::Object* card : Cards())
    if (auto* animator = card->GetComponent<engine::ui::Animator>()) animator->Play("Remove");
  co_await engine::Seconds{delay};

  if (deal.ListLeft()) {
    currentLevel += 1;
    pairsCount += pairsIncrease;
  } else if (!endlessMode) {
    StartRoutine(Victory(0.5f));
    co_return;
  } else {
    deal.StartListOver();
    pairsCount += pairsIncrease;
  }
  pairsCount = std::clamp(pairsCount, 0, pairsMaximum);
  PlayEffect(soundLevelUp, SoundManager::Sound::soundLevelUp);
  engine::Log::Info("Level " + std::to_string(currentLevel) + ": " + std::to_string(pairsCount) + " pairs, score " +
                    PairsScoreboard::FormatScore(scoreboard.score, scoreboard.scoreTextPadding));
  if (!deal.pairsType.empty()) UpdateLevel();
}

engine::Routine TOKGameController::GameOver(float delay) {
  return EndGame(delay, overlays.gameOverCanvas, PairsOverlays::GameOverTexts, soundGameOver,
                 SoundManager::Sound::soundGameOver);
}

engine::Routine TOKGameController::Victory(float delay) {
  return EndGame(delay, overlays.victoryCanvas, PairsOverlays::VictoryTexts, soundVictory,
                 SoundManager::Sound::soundVictory);
}

// Both end states stop the game at once and show their overlay after `delay`.
engine::Routine TOKGameController::EndGame(float delay, engine::Ref<engine::Object> overlay,
                                           PairsOverlays::EndTexts texts, bool soundPresent, SoundManager::Sound sound) {
  isGameOver = true;
  if (overlay) SetBoardInteractable(false);
  co_await engine::Seconds{delay};
  if (!overlay) co_return;
  overlays.ShowEnd(*overlay, texts, scoreboard);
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
  comparing_ = false;
  if (isPaused) SetPaused(false, true);
  overlays.HideEndStates();
  isGameOver = false;
  SetBoardInteractable(true);
  timeUpPlayed_ = false;
  // Again is a new game: the first board, new pictures, a score of 0.
  scoreboard.Reset();
  currentLevel = 1;
  pairsCount = firstPairs_;
  deal.StartListOver();
  // Only the new board's pairs are left; its cards are named 0, 1, ... again.
  deal.pairsLeft = 0;
  UpdateLevel();
  scoreboard.ShowScore();
  UpdateTime();
  PlayEffect(soundSelect, SoundManager::Sound::soundSelect);
}

void TOKGameController::LeaveFor(const std::string& sceneName) {
  engine::Time::timeScale = 1;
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
