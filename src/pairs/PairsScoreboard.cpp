#include "pairs/PairsScoreboard.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "common/SettingsKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Plumwick::TwoOfAKindGame {

std::string PairsScoreboard::HighScoreKey() {
  return engine::SceneManager::GetActiveScene()->name() + SettingsKeys::HighScoreSuffix;
}

void PairsScoreboard::FindDisplays() {
  if (engine::Object* display = engine::Object::FindGlobal("ScoreText")) {
    scoreText = display->GetComponent<engine::ui::Text>();
    if (scoreText) scoreTextPadding = scoreText->text();
  }
  ShowScore();
  highScore = SettingsKeys::ReadStored(HighScoreKey(), SettingsKeys::HighScoreLimits);

  if (engine::Object* icon = engine::Object::FindGlobal("TimerIcon")) {
    timerIcon = icon;
    if (engine::Object* bar = icon->Find("Bar")) timerBar = bar->GetComponent<engine::ui::Image>();
    if (engine::Object* text = icon->Find("Text")) timerText = text->GetComponent<engine::ui::Text>();
  }
  timeLeft = time;
}

void PairsScoreboard::ChangeScore(float changeValue) {
  score += changeValue;
  ShowScore();
}

void PairsScoreboard::ShowScore() {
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

void PairsScoreboard::Tick() {
  if (timeLeft > 0) timeLeft -= engine::Time::deltaTime;
}

// Whether the bar at `fill` ends on another screen pixel than now: a change no one can see
// would still draw the whole board.
bool PairsScoreboard::BarMoves(float fill) const {
  if (fill == 0 || fill == 1) return timerBar->fillAmount() != fill;
  const auto corners = timerBar->rectTransform()->GetWorldCorners();
  const float pixels = std::abs(corners[2].x - corners[0].x);
  return std::lround(fill * pixels) != std::lround(timerBar->fillAmount() * pixels);
}

void PairsScoreboard::ShowTime() {
  if (!timerIcon) return;
  // A running clock shows its bar and seconds ten times a second, not in every frame: each
  // change of what is drawn asks for the next frame, which would keep the board drawing.
  const bool running = timeLeft > 0 && engine::Time::timeScale > 0;
  if (running && engine::Time::unscaledTime < nextTimeShown_) return;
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

void PairsScoreboard::KeepHighScore() {
  if (score <= highScore) return;
  highScore = score;
  engine::Settings::SetFloat(HighScoreKey(), highScore);
  engine::Settings::Save();
}

void PairsScoreboard::Reset() {
  timeLeft = time;
  score = 0;
  scoreCount = 0;
}

std::string PairsScoreboard::FormatScore(float value, const std::string& padding) {
  const long shown = static_cast<long>(std::ceil(value));
  std::string digits = std::to_string(shown);
  // A format of zeros ("0000") pads the number to as many digits.
  const bool zeros = !padding.empty() && padding.find_first_not_of('0') == std::string::npos;
  if (zeros && digits.size() < padding.size()) digits.insert(0, padding.size() - digits.size(), '0');
  return digits;
}

std::string PairsScoreboard::ScoreString(float value) {
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc{} ? std::string(text, end) : std::string("0");
}

}  // namespace Plumwick::TwoOfAKindGame
