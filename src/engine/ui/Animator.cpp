/*
 * Plays named states by running their recipes and keeping the returned tween handles. Play kills
 * the previous tweens and starts a state; Update polls the handles and, once all have finished,
 * reports the state and moves on to its next one. playing_ means that the end of current_ is still
 * to be reported. The static functions build recipes as closures that start tweens on the object
 * they are later given.
 */
#include "engine/ui/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/tween/Tweens.h"

namespace engine::ui {

void Animator::AddState(std::string name, Recipe recipe, std::string next) {
  states_.push_back({std::move(name), std::move(recipe), std::move(next)});
}

void Animator::AddTrigger(std::string trigger, std::string state) { triggers_.emplace_back(std::move(trigger), std::move(state)); }

// The first state of a name wins. The pointer leads into states_, so another AddState may
// invalidate it.
const Animator::State* Animator::Find(std::string_view name) const {
  for (const State& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animator::HasState(std::string_view name) const { return Find(name) != nullptr; }

void Animator::KillRunning() {
  for (auto& t : running_)
    if (t) t->Kill();
  running_.clear();
}

void Animator::Play(std::string_view name) {
  const State* state = Find(name);
  if (!state) {
    Log::Tagged(LogLevel::Warn, "Animator", gameObject()->name + " has no state " + std::string(name));
    return;
  }
  KillRunning();
  current_ = state->name;
  // A state without a recipe leaves running_ empty and so finishes on the next Update.
  playing_ = true;
  if (state->recipe) running_ = state->recipe(*gameObject());
}

// The first trigger added under a name wins. An unmapped name is tried as a state, and Play warns
// if there is none.
void Animator::SetTrigger(std::string_view trigger) {
  for (const auto& [name, state] : triggers_)
    if (name == trigger) return Play(state);
  Play(trigger);
}

// Only the tweens are completed here; the state stays playing, and the next Update reports its
// end.
void Animator::Finish() {
  for (auto& t : running_)
    if (t) t->Kill(true);
}

void Animator::OnEnable() {
  if (!defaultState.empty()) Play(defaultState);
}

// Tweens stop where they are, and the interrupted state is not reported as finished.
void Animator::OnDisable() {
  KillRunning();
  playing_ = false;
}

void Animator::Update() {
  if (!playing_) return;
  if (std::any_of(running_.begin(), running_.end(), [](const TweenHandle& t) { return t && !t->Finished(); })) return;
  // Cleared before the listeners run, so that finding it set afterwards means one of them called
  // Play.
  playing_ = false;
  running_.clear();
  // A copy, because a listener that calls Play overwrites current_.
  const std::string finished = current_;
  onStateFinished.Invoke(finished);
  if (playing_) return;  // a listener played another state
  // Looked up only now, as a listener may have added states.
  if (const State* s = Find(finished); s && !s->next.empty()) Play(s->next);
}

Animator::Recipe Animator::Scale(Vec3 from, Vec3 to, float duration, Ease ease, float delay) {
  return [=](Object& o) -> std::vector<TweenHandle> {
    // Set as soon as the recipe runs, so the object shows this value during the delay and the
    // tween starts from it.
    o.localScale = from;
    TweenHandle t = Tweens::Scale(&o, to, duration);
    t->SetEase(ease).SetDelay(delay);
    return {t};
  };
}

// An object with neither component gets no tween, so the state ends at once.
Animator::Recipe Animator::Fade(float from, float to, float duration, Ease ease, float delay) {
  return [=](Object& o) -> std::vector<TweenHandle> {
    TweenHandle t;
    if (auto* group = o.GetComponent<CanvasGroup>()) {
      group->alpha = from;
      t = UiTweens::Fade(group, to, duration);
    } else if (auto* g = o.GetComponent<Graphic>()) {
      engine::Color c = g->color();
      c.a = from;
      g->SetColor(c);
      t = UiTweens::Fade(g, to, duration);
    } else {
      return {};
    }
    t->SetEase(ease).SetDelay(delay);
    return {t};
  };
}

Animator::Recipe Animator::AnchorPos(Vec2 from, Vec2 to, float duration, Ease ease, float delay) {
  return [=](Object& o) -> std::vector<TweenHandle> {
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt) return {};
    rt->SetAnchoredPosition(from);
    TweenHandle t = UiTweens::AnchorPos(rt, to, duration);
    t->SetEase(ease).SetDelay(delay);
    return {t};
  };
}

// Sets no starting colour, unlike the other recipes: the change begins from the colour the graphic
// has.
Animator::Recipe Animator::Color(engine::Color to, float duration, Ease ease, float delay) {
  return [=](Object& o) -> std::vector<TweenHandle> {
    auto* g = o.GetComponent<Graphic>();
    if (!g) return {};
    TweenHandle t = UiTweens::Color(g, to, duration);
    t->SetEase(ease).SetDelay(delay);
    return {t};
  };
}

// All parts start together on the same object, so only their delays stagger them, and the state
// lasts as long as its longest part.
Animator::Recipe Animator::Together(std::vector<Recipe> recipes) {
  return [recipes = std::move(recipes)](Object& o) {
    std::vector<TweenHandle> all;
    for (const Recipe& r : recipes) {
      auto part = r(o);
      all.insert(all.end(), part.begin(), part.end());
    }
    return all;
  };
}

}  // namespace engine::ui
