#pragma once
// A tween changes one value of a target from its value at the start to an end value over a
// duration, along an easing curve (default OutQuad).
//
// Lifecycle (driven by TweenManager, once per frame after Update):
//   1. created by a Tweens:: call; first stepped on the frame after the one it was made in, so
//      its clock runs with Time::time (or Time::unscaledTime with SetUpdate(true));
//   2. waits its delay; the setters may be called until then;
//   3. reads its start value, then sets the eased value every step, then calls OnUpdate;
//   4. on the step that reaches the end it sets the exact end value (after the last loop),
//      calls OnUpdate, then OnComplete once, and is finished.
// Kill() stops it where it is, without callbacks; Kill(true) jumps to the end and completes.
// A tween whose target is destroyed is killed silently at its next step. Dropping the handle
// does not stop a tween. co_await on a TweenHandle waits until Finished().
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Tween : public Trackable {
 public:
  // target may be null for a value that no object owns; such a tween never dies on its own.
  Tween(const Trackable* target, float duration);
  ~Tween() override = default;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetUpdate(bool ignoreTimeScale);
  // loops < 0 plays forever; Yoyo plays every second loop backwards.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);

  void Kill(bool complete = false);
  bool IsActive() const { return !Finished(); }
  bool IsComplete() const { return complete_; }
  bool Finished() const { return complete_ || killed_; }
  bool IsPlaying() const { return started_ && IsActive(); }
  float Elapsed() const { return elapsed_; }  // seconds played since the start, loops included
  float Duration() const { return duration_; }
  bool Endless() const { return loops_ < 0; }
  bool HasTarget(const Trackable* target) const;

  // One step of the clock; TweenManager calls it with the frame's scaled and unscaled steps.
  void Step(float scaledStep, float unscaledStep);

 protected:
  // Reads the start value (once, when the delay is over).
  virtual void Begin() = 0;
  // Sets the value at an eased progress: 0 is the start, 1 the end; Back and Elastic go
  // beyond both.
  virtual void Apply(float progress) = 0;

 private:
  bool TargetGone() const;
  bool Started();
  float TotalDuration() const;
  float FinalProgress() const;
  float ProgressAt(float elapsed) const;
  void Stop();
  void Complete();

  std::shared_ptr<const Trackable*> targetToken_;  // null: no target
  float duration_;
  long createdFrame_;
  Ease ease_ = Ease::OutQuad;
  float delay_ = 0;
  bool ignoreTimeScale_ = false;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;
  float elapsed_ = 0;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
};

using TweenHandle = std::shared_ptr<Tween>;

}  // namespace engine
