/*
 * Replays the card's pop on every enable and hides the whole panel object on Close.
 */
#include "paint/PopupPanel.h"

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "shell/SoundManager.h"

namespace Plumwick {
namespace {
constexpr float kPopSeconds = 0.35f;
constexpr float kStartScale = 0.6f;
}  // namespace

void PopupPanel::OnEnable() {
  if (!card) return;
  // Restarting from 0.6 matters on later showings, when the card already stands at full scale.
  card->localScale = {kStartScale, kStartScale, 1};
  engine::Tweens::Scale(card.get(), 1.f, kPopSeconds)->SetEase(engine::Ease::OutBack);
}

void PopupPanel::Close() {
  SoundManager::Play(SoundManager::Sound::Click);
  gameObject()->SetActive(false);
}

}  // namespace Plumwick
