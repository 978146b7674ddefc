#pragma once
// Named states played as tween recipes: a popup's "Show" scales it from 0 to 1 with OutBack,
// its "Hide" fades it out; a card's "Select", "Correct", "Wrong". Play(state) kills what the
// current state still runs and starts the state's recipe on this object; the state finishes
// when all its tweens have, which calls onStateFinished(state) and then plays its next state
// if it has one. Triggers name states: SetTrigger(name) plays the state the trigger maps to
// (or the state of that name). defaultState plays when the animator is enabled.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class Animator : public Component {
 public:
  // Starts the tweens of a state on target and returns them (none: the state ends at once).
  using Recipe = std::function<std::vector<TweenHandle>(Object& target)>;

  void AddState(std::string name, Recipe recipe, std::string next = {});
  void AddTrigger(std::string trigger, std::string state);
  bool HasState(std::string_view name) const;

  void Play(std::string_view state);
  void SetTrigger(std::string_view trigger);
  const std::string& currentState() const { return current_; }
  bool isPlaying() const { return playing_; }
  // Ends the current state at once, every tween at its end value.
  void Finish();

  std::string defaultState;
  UIEvent<const std::string&> onStateFinished;

  // Ready-made recipes. Fade works on the object's CanvasGroup, else its Graphic.
  static Recipe Scale(Vec3 from, Vec3 to, float duration, Ease ease = Ease::OutQuad, float delay = 0);
  static Recipe Fade(float from, float to, float duration, Ease ease = Ease::OutQuad, float delay = 0);
  static Recipe AnchorPos(Vec2 from, Vec2 to, float duration, Ease ease = Ease::OutQuad, float delay = 0);
  static Recipe Color(engine::Color to, float duration, Ease ease = Ease::OutQuad, float delay = 0);
  static Recipe Together(std::vector<Recipe> recipes);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct State {
    std::string name;
    Recipe recipe;
    std::string next;
  };
  const State* Find(std::string_view name) const;
  void KillRunning();

  std::vector<State> states_;
  std::vector<std::pair<std::string, std::string>> triggers_;
  std::vector<TweenHandle> running_;
  std::string current_;
  bool playing_ = false;
};

}  // namespace engine::ui
