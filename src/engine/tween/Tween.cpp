/*
 * Runs the clock of a tween and leaves the value itself to the subclass through Begin and Apply.
 * Step uses up the delay, has Started call Begin once, then turns the elapsed time into a looped
 * and eased progress for Apply. Kill either stops at once or takes the same route straight to the
 * end. Stop and Complete are the two ways to finish, and both drop the callbacks.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

Tween::Tween(const Trackable* target, float duration)
    : targetToken_(target ? target->LifeToken() : nullptr),
      duration_(std::max(0.f, duration)),
      createdFrame_(Time::frameCount) {}

Tween& Tween::SetEase(Ease ease) { ease_ = ease; return *this; }
Tween& Tween::SetDelay(float seconds) {
  if (!started_) delay_ = std::max(0.f, seconds);  // a running tween does not pause
  return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) { ignoreTimeScale_ = ignoreTimeScale; return *this; }

Tween& Tween::SetLoops(int loops, LoopType type) {
  // Zero becomes one, so the sign alone tells a counted tween from an endless one.
  loops_ = loops == 0 ? 1 : loops;
  loopType_ = type;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); return *this; }
Tween& Tween::OnUpdate(std::function<void()> callback) { onUpdate_ = std::move(callback); return *this; }

// Null matches nothing, so a tween without a target is not found this way.
bool Tween::HasTarget(const Trackable* target) const {
  return target && targetToken_ && targetToken_ == target->LifeToken();
}

bool Tween::TargetGone() const { return targetToken_ && !*targetToken_; }

bool Tween::Started() {
  if (!started_) {
    started_ = true;
    Begin();
  }
  return !TargetGone();  // Begin may have run code that destroyed the target
}

// Negative for an endless tween, so callers test loops_ > 0 first.
float Tween::TotalDuration() const { return duration_ * static_cast<float>(loops_); }

// Yoyo with 2 loops goes out and back and rests at 0; with 3 it rests at 1. An endless tween
// counts as ending at 1.
float Tween::FinalProgress() const {
  const bool endsBackwards = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
  return endsBackwards ? 0.f : 1.f;
}

// With duration 2 and elapsed 3.5, loops is 1.75: loop 1, t = 0.75, which Yoyo turns into 0.25. A
// whole number of loops gives t = 0, which is why Step uses FinalProgress at the end.
float Tween::ProgressAt(float elapsed) const {
  if (duration_ <= 0) return FinalProgress();
  const float loops = elapsed / duration_;
  const float loop = std::floor(loops);
  const float t = loops - loop;
  const bool backwards = loopType_ == LoopType::Yoyo && static_cast<long>(loop) % 2 == 1;
  return backwards ? 1 - t : t;
}

void Tween::Step(float scaledStep, float unscaledStep) {
  if (Finished() || createdFrame_ == Time::frameCount) return;
  if (TargetGone()) {
    Stop();
    return;
  }
  float step = ignoreTimeScale_ ? unscaledStep : scaledStep;
  if (delay_ > 0) {
    delay_ -= step;
    if (delay_ > 0) return;
    // What the step has left after the delay is played: 0.05 s of delay and a step of 0.08 leave
    // 0.03.
    step = -delay_;
    delay_ = 0;
  }
  if (!Started()) {
    Stop();
    return;
  }
  elapsed_ += step;
  const bool done = loops_ > 0 && elapsed_ >= TotalDuration();
  if (done) elapsed_ = TotalDuration();
  Apply(EaseEvaluate(ease_, done ? FinalProgress() : ProgressAt(elapsed_)));
  if (onUpdate_) onUpdate_();
  // The update callback may have killed this tween, and then it must not complete as well.
  if (done && !Finished()) Complete();
}

void Tween::Kill(bool complete) {
  if (Finished()) return;
  // The target is checked before Started, because Begin would read from it.
  if (!complete || TargetGone() || !Started()) {
    Stop();
    return;
  }
  if (loops_ > 0) elapsed_ = TotalDuration();
  Apply(EaseEvaluate(ease_, FinalProgress()));
  Complete();
}

void Tween::Stop() {
  killed_ = true;
  onComplete_ = nullptr;
  onUpdate_ = nullptr;
}

void Tween::Complete() {
  complete_ = true;
  onUpdate_ = nullptr;
  // Moved out first: the callback runs once, and its captures (often this tween's own handle)
  // go with it.
  auto callback = std::move(onComplete_);
  onComplete_ = nullptr;
  if (callback) callback();
}

}  // namespace engine
