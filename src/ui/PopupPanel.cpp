/*
 * Animates the card each time its panel is enabled and hides the panel on Close. The resting scale
 * is kept even without a card, for the next OnEnable.
 */
#include "ui/PopupPanel.h"

#include "common/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Plumwick {
namespace {
constexpr float kPopSeconds = 0.35f;
constexpr float kStartScale = 0.6f;
}  // namespace

void PopupPanel::OnEnable() {
  if (!card) return;
  // With a resting scale of 0.8 the card starts at 0.48.
  card->localScale = {kStartScale * cardScale_, kStartScale * cardScale_, 1};
  // Unscaled: a popup over a paused game (time scale 0) still pops in.
  engine::Tweens::Scale(card.get(), cardScale_, kPopSeconds)->SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void PopupPanel::SetCardScale(float scale) {
  if (scale == cardScale_) return;
  cardScale_ = scale;
  if (!card) return;
  // A pop still running would carry the card on to the old scale.
  engine::Tweens::Kill(card.get());
  card->localScale = {scale, scale, 1};
}

void PopupPanel::Close() {
  SoundManager::Play(SoundManager::Sound::Click);
  gameObject()->SetActive(false);
}

}  // namespace Plumwick
