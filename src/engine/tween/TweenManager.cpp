/*
 * Holds the running tweens in one list and steps it on each afterUpdate signal. Killing only marks
 * a tween; its entry stays until the end of the next Step, so indices remain valid while callbacks
 * add or kill tweens. Each Step also decides which kind of further frames to request from the
 * engine.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
TweenManager* g_current = nullptr;
}

TweenManager::TweenManager(Engine& engine) : engine_(&engine) {
  assert(!g_current && "one TweenManager at a time");
  g_current = this;
  tweens_.reserve(64);
  // Owned by this manager: the listener drops itself when the manager goes.
  engine.afterUpdate.Add([this] { Step(Time::deltaTime, Time::unscaledDeltaTime); }, this);
}

TweenManager::~TweenManager() {
  KillAll();
  if (g_current == this) g_current = nullptr;
}

TweenManager& TweenManager::Current() {
  assert(g_current && "no TweenManager exists");
  return *g_current;
}

bool TweenManager::Exists() { return g_current != nullptr; }

void TweenManager::Add(TweenHandle tween) {
  if (!tween) return;
  tweens_.push_back(std::move(tween));
  Engine::MarkChanged();
}

int TweenManager::Kill(const Trackable* target, bool complete) {
  int killed = 0;
  // By index: a completion callback may start new tweens.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    // A callback's Add may reallocate the vector, but that moves only the handles, so this pointer
    // stays good. The size is read again each round, so new tweens of the same target are killed
    // too.
    Tween* tween = tweens_[i].get();
    if (!tween->Finished() && tween->HasTarget(target)) {
      tween->Kill(complete);
      ++killed;
    }
  }
  return killed;
}

bool TweenManager::Animates(const Trackable* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [target](const TweenHandle& tween) { return !tween->Finished() && tween->HasTarget(target); });
}

void TweenManager::KillAll() {
  for (size_t i = 0; i < tweens_.size(); ++i) tweens_[i]->Kill();
}

size_t TweenManager::ActiveCount() const {
  size_t count = 0;
  for (const auto& tween : tweens_) count += tween->IsActive() ? 1 : 0;
  return count;
}

void TweenManager::Step(float scaledStep, float unscaledStep) {
  // Tweens made by callbacks during this pass wait for the next frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) tweens_[i]->Step(scaledStep, unscaledStep);
  bool moving = false, decorating = false;
  for (const TweenHandle& tween : tweens_) {
    // A tween that finished in this pass still counts as moving, so a frame is requested after its
    // last value is set.
    if (tween->Finished() || !tween->Endless()) moving = true;
    else decorating = true;
  }
  // One finite tween among endless ones is enough for the full request.
  if (moving) engine_->RequestFrames(0);
  else if (decorating) engine_->RequestDecorationFrames();
  // Erased only after the loop above has seen the finished ones; the rest keep their order.
  std::erase_if(tweens_, [](const TweenHandle& tween) { return tween->Finished(); });
}

}  // namespace engine
