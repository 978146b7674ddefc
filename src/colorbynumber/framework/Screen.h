#pragma once
// Base of every full-size screen of the color-by-number scene: an id for the ScreenManager,
// and how it appears and disappears (a fade, or a swipe whose direction follows the way the
// child goes: forward comes in from the right, back from the left). A hidden screen is
// transparent and takes no touches; its object stays active, so it still hears events.
#include <functional>
#include <string>

#include "colorbynumber/framework/UIAnimation.h"
#include "engine/core/Component.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace Plumwick::PictureColoring {

class Screen : public engine::Component {
 public:
  enum class AnimationType { Fade = 0, Swipe = 1 };
  struct TransitionInfo {
    bool animate = false;
    AnimationType animationType = AnimationType::Fade;
    float animationDuration = 0.35f;
    UIAnimation::Style animationStyle = UIAnimation::Style::EaseOut;
    std::function<float(float)> animationCurve;
    std::function<void()> onTransition;
  };

  std::string id;
  TransitionInfo showTransition;
  TransitionInfo hideTransition;

  virtual void Initialize() {}
  virtual void Show(bool back, bool immediate);
  virtual void Hide(bool back, bool immediate);
  virtual void OnShowing() {}
  virtual void OnHiding() {}

  engine::ui::RectTransform* RectT() const;
  engine::ui::CanvasGroup* CG();
  bool IsShown() const { return shown_; }

 protected:
  void Start() override;

 private:
  void Transition(const TransitionInfo& info, bool show, bool back, bool immediate);
  void SetVisible(bool visible);
  bool shown_ = false;
};

}  // namespace Plumwick::PictureColoring
