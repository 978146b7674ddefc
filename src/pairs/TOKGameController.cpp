// Start-up, the per-frame step, the displays and the pause. The board (deal and turns) is in
// TOKGameControllerBoard.cpp, the level flow and the end states in TOKGameControllerFlow.cpp.
#include "pairs/TOKGameController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "ads/AdManager.h"
#include "common/BackKey.h"
#include "common/SetDisablePanel.h"
#include "common/SettingsKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Plumwick::TwoOfAKindGame {

void TOKGameController::Awake() { instance = this; }

void TOKGameController::OnDestroy() {
  // Neither a pause nor the one-finger input outlives the scene.
  if (isPaused) engine::Time::timeScale = 1;
  engine::Input::SetMultiTouchEnabled(true);
}

void TOKGameController::SetBoardInteractable(bool value) {
  if (auto* group = GetComponent<engine::ui::CanvasGroup>()) group->interactable = value;
}

std::string TOKGameController::HighScoreKey() const {
  return engine::SceneManager::GetActiveScene()->name() + SettingsKeys::HighScoreSuffix;
}

void TOKGameController::Start() {
  // Every game starts on the first board: a board size stored by an earlier game would
  // leave a small child on the biggest board for good.
  firstPairs_ = pairsCount;
  engine::Input::SetMultiTouchEnabled(false);
  eventSystem = engine::ui::EventSystem::current();
  // The board reaches the bottom of the screen: the banner stays away while the game lives.
  AdManager::KeepBannerAway(*this);

  for (auto* overlay : {gameOverCanvas.get(), victoryCanvas.get(), pauseCanvas.get()})
    if (overlay) overlay->SetActive(false);

  if (engine::Object* display = engine::Object::FindGlobal("ScoreText")) {
    scoreText = display->GetComponent<engine::ui::Text>();
    if (scoreText) scoreTextPadding = scoreText->text();
  }
  UpdateScore();
  highScore = SettingsKeys::ReadStored(HighScoreKey(), SettingsKeys::HighScoreLimits);

  if (engine::Object* icon = engine::Object::FindGlobal("TimerIcon")) {
    timerIcon = icon;
    if (engine::Object* bar = icon->Find("Bar")) timerBar = bar->GetComponent<engine::ui::Image>();
    if (engine::Object* text = icon->Find("Text")) timerText = text->GetComponent<engine::ui::Text>();
  }
  if (engine::Object* frame = gameObject()->Find("Cursor")) {
    cursor = frame->GetComponent<engine::ui::RectTransform>();
    frame->SetActive(false);
  }

  timeLeft = time;
  if (!soundSourceTag.empty()) soundSource = engine::Object::FindWithTag(soundSourceTag);

  if (!pairsImage.empty()) {
    pairsType = "Image";
    if (randomizePairs) ShuffleImagePairs(pairsImage);
    UpdateLevel();
  } else if (!pairsText.empty()) {
    pairsType = "Text";
    if (randomizePairs) ShuffleTextPairs(pairsText);
    UpdateLevel();
  }
  if (SetDisablePanel::instance) SetDisablePanel::instance->FadeIN();
}

void TOKGameController::Update() {
  // While an advertisement is on screen the game waits: no clock runs, no key reaches it.
  if (BackKey::OverlayTakesIt()) return;
  UpdateScore();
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
  if (timeLeft > 0) timeLeft -= engine::Time::deltaTime;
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

void TOKGameController::ChangeScore(float changeValue) {
  score += changeValue;
  UpdateScore();
}

void TOKGameController::UpdateScore() {
  if (score > scoreCount) {
    scoreCount = std::lerp(scoreCount, score, engine::Time::deltaTime * 10);
    // The display runs after the score by itself. Shown rounded up, it has arrived within half
    // a point: the lerp alone creeps below the score for ever, asking for frames all the
    // while. A stopped clock (paused) moves it not at all, so it asks for none then.
    if (score - scoreCount < 0.5f) scoreCount = score;
    else if (engine::Time::deltaTime > 0) engine::Engine::Current().RequestFrames(0);
  }
  if (scoreText) scoreText->SetText(FormatScore(scoreCount, scoreTextPadding));
}

// Whether the bar at `fill` ends on another screen pixel than now: a change no one can see
// would still draw the whole board.
bool TOKGameController::BarMoves(float fill) const {
  if (fill == 0 || fill == 1) return timerBar->fillAmount() != fill;
  const auto corners = timerBar->rectTransform()->GetWorldCorners();
  const float pixels = std::abs(corners[2].x - corners[0].x);
  return std::lround(fill * pixels) != std::lround(timerBar->fillAmount() * pixels);
}

void TOKGameController::UpdateTime() {
  if (!timerIcon) return;
  // A running clock shows its bar and seconds ten times a second, not in every frame: each
  // change of what is drawn asks for the next frame, which would keep the board drawing.
  const bool running = timeLeft > 0 && engine::Time::timeScale > 0;
  if (!running || engine::Time::unscaledTime >= nextTimeShown_) {
    const float fill = time > 0 ? std::clamp(timeLeft / time, 0.f, 1.f) : 0;
    // The bar and its seconds are all that change: the frame draws again only their row.
    std::optional<engine::Engine::DamageScope> row;
    if (timerBar && timerText) {
      const auto bar = timerBar->rectTransform()->GetWorldCorners();  // the whole bar, not its fill
      row.emplace(engine::Rect::Union(engine::Rect::MinMax(bar[0], bar[2]), timerText->worldBounds()));
    }
    if (timerBar && BarMoves(fill)) timerBar->SetFillAmount(fill);
    if (timerText) timerText->SetText(std::to_string(static_cast<int>(std::nearbyint(std::max(timeLeft, 0.f)))));
    if (running) {
      nextTimeShown_ = engine::Time::unscaledTime + kTimeShownEvery;
      engine::Engine::Current().RequestFrameIn(kTimeShownEvery);
    }
  }
  if (timeLeft > 0 || isGameOver) return;
  StartRoutine(GameOver(0.5f));
  if (auto* animator = timerIcon->GetComponent<engine::ui::Animator>()) animator->Play("TimeUp");
  if (!timeUpPlayed_) {
    timeUpPlayed_ = true;
    PlayEffect(soundTimeUp, SoundManager::Sound::soundTimeUp);
  }
}

std::string TOKGameController::FormatScore(float value, const std::string& padding) {
  const long shown = static_cast<long>(std::ceil(value));
  std::string digits = std::to_string(shown);
  // A format of zeros ("0000") pads the number to as many digits.
  const bool zeros = !padding.empty() && padding.find_first_not_of('0') == std::string::npos;
  if (zeros && digits.size() < padding.size()) digits.insert(0, padding.size() - digits.size(), '0');
  return digits;
}

std::string TOKGameController::ScoreString(float value) {
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc{} ? std::string(text, end) : std::string("0");
}

void TOKGameController::SetPaused(bool paused, bool touchOverlay) {
  isPaused = paused;
  engine::Time::timeScale = paused ? 0.f : 1.f;
  // Under an overlay the cards take neither clicks nor the keyboard's selection.
  SetBoardInteractable(!paused && !isGameOver);
  if (paused) buttonBeforePause = eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
  if (touchOverlay && pauseCanvas) pauseCanvas->SetActive(paused);
  if (!paused && eventSystem) eventSystem->SetSelectedGameObject(buttonBeforePause.get());
  PlayEffect(soundSelect, SoundManager::Sound::soundSelect);
}

void TOKGameController::Pause(bool showMenu) { SetPaused(true, showMenu); }
void TOKGameController::Unpause() { SetPaused(false, true); }
void TOKGameController::CoinsPause() { SetPaused(true, false); }
void TOKGameController::CoinsUnPause() { SetPaused(false, false); }

void TOKGameController::PlayEffect(bool present, SoundManager::Sound sound) {
  if (present && soundSource) SoundManager::Play(sound);
}

}  // namespace Plumwick::TwoOfAKindGame
