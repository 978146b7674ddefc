#pragma once
// Steps every tween once per frame, on Engine::afterUpdate (after Update, before the normal
// routine waits, so a routine awaiting a tween resumes in the frame the tween completes).
// Tweens step in the order they were made, so of two tweens on one value the later wins.
//
// Lifetime: the app host and the test harness make one per run, after the Engine:
//   Engine engine; TweenManager tweens(engine);
// Tweens:: statics reach it through Current(). It may go before or after its Engine; when it
// goes, its remaining tweens are killed. One exists at a time.
//
// Frames: a running tween keeps frames coming, and the one that ends asks for one more; a tween
// that loops forever is decoration, which rests a few seconds after the last input.
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

class Engine;

class TweenManager : public Trackable {
 public:
  explicit TweenManager(Engine& engine);
  TweenManager(const TweenManager&) = delete;
  ~TweenManager() override;
  static TweenManager& Current();
  static bool Exists();

  void Add(TweenHandle tween);
  // Kills every tween of the target; returns how many.
  int Kill(const Trackable* target, bool complete);
  void KillAll();
  // Whether a tween of the target is still to play (started or waiting out its delay).
  bool Animates(const Trackable* target) const;
  size_t ActiveCount() const;

  // One frame: steps every tween, then drops the finished ones. Allocates nothing.
  void Step(float scaledStep, float unscaledStep);

 private:
  std::vector<TweenHandle> tweens_;
  Engine* engine_;
};

}  // namespace engine
