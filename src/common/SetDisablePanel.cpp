/*
 * Runs curtain fades as routines that wait for a tween on the image's alpha. FadeIN and FadeOut go
 * through Replace, which ends the old fade before it starts the new one; running DoFadeIN or
 * DoFadeOUT directly skips that step. Without an image both routines end at once, and the callback
 * is not called.
 */
#include "common/SetDisablePanel.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Plumwick {

void SetDisablePanel::Awake() {
  if (instance && instance.get() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::Object::DontDestroyOnLoad(gameObject());
}

void SetDisablePanel::FadeIN() { Replace(DoFadeIN()); }

void SetDisablePanel::FadeOut(std::function<void()> CallBack) { Replace(DoFadeOUT(std::move(CallBack))); }

void SetDisablePanel::Replace(engine::Routine fade) {
  // Both have to end: the old routine could still switch the input block, and the old tween would
  // write alpha against the new one.
  if (running_) StopRoutine(running_);
  if (tween_) tween_->Kill();
  running_ = StartRoutine(std::move(fade));
}

engine::TweenHandle SetDisablePanel::FadeTo(float alpha) {
  engine::ui::Image* curtain = m_Image.get();
  tween_ = engine::Tweens::To<float>(
      curtain, [curtain] { return curtain->color().a; },
      [curtain](float a) {
        engine::Color c = curtain->color();
        c.a = a;
        curtain->SetColor(c);
      },
      alpha, Speed);
  // A paused game (time scale 0) must not hold the curtain half drawn over its pause overlay.
  tween_->SetEase(engine::Ease::Linear).SetUpdate(true);
  return tween_;
}

engine::Routine SetDisablePanel::DoFadeIN() {
  if (!m_Image) co_return;
  m_Image->SetColor(engine::Color::white());
  blocksRaycasts(true);
  co_await FadeTo(0);
  blocksRaycasts(false);
}

engine::Routine SetDisablePanel::DoFadeOUT(std::function<void()> CallBack) {
  if (!m_Image) co_return;
  blocksRaycasts(true);
  co_await FadeTo(1);
  // An empty callback is allowed: input then passes again although the image stays opaque.
  if (CallBack)
    CallBack();
  else
    blocksRaycasts(false);
}

void SetDisablePanel::blocksRaycasts(bool State) {
  if (m_Image) m_Image->raycastTarget = State;
}

bool SetDisablePanel::isBlocking() const { return m_Image && m_Image->raycastTarget; }

}  // namespace Plumwick
