/*
 * Runs a popup's state changes and the animations that go with them. Show activates the object,
 * starts the animations and then hands the data to OnShowing; Hide reports to the callback, starts
 * the fade out and calls OnHiding. Both return before the animation is over, and a finish handler
 * sets the final state.
 */
#include "colorbynumber/framework/Popup.h"

#include <cmath>

#include "colorbynumber/framework/PopupManager.h"
#include "colorbynumber/framework/UIAnimation.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick::PictureColoring {
namespace {
// A gentle overshoot: the card grows a little past its size and settles.
float BackOut(float t) {
  constexpr float s = 1.70158f;
  // Starts at 0, ends at 1 and passes 1 on the way: at t = 0.5, u is -0.5 and the result is 1 +
  // 0.25 * 0.35, about 1.09.
  const float u = t - 1;
  return 1 + u * u * ((s + 1) * u + s);
}
}  // namespace

engine::ui::CanvasGroup* Popup::CG() {
  auto* group = gameObject()->GetComponent<engine::ui::CanvasGroup>();
  return group ? group : gameObject()->AddComponent<engine::ui::CanvasGroup>();
}

void Popup::Initialize() {
  isInitialized = true;
  CG()->alpha = 0;
  state_ = State::Hidden;
  gameObject()->SetActive(false);
}

bool Popup::Show(ObjectList inData, PopupClosed onClosed) {
  // A refused call drops onClosed without calling it.
  if (state_ != State::Hidden) return false;
  callback = std::move(onClosed);
  state_ = State::Showing;
  gameObject()->SetActive(true);
  gameObject()->SetAsLastSibling();
  engine::Ref<Popup> self(this);
  auto shown = [self](engine::Object*) {
    // Hide may have begun in the meantime; the check keeps Hidding from turning back into Shown.
    if (self && self->state_ == State::Showing) self->state_ = State::Shown;
  };
  UIAnimation* fade = UIAnimation::Alpha(gameObject(), 0, 1, animDuration);
  fade->startOnFirstFrame = true;
  if (animType == AnimType::Zoom && animContainer) {
    fade->style = UIAnimation::Style::EaseOut;
    fade->Play();
    engine::Object* container = animContainer->gameObject();
    for (UIAnimation* scale : {UIAnimation::ScaleX(container, 0, 1, animDuration), UIAnimation::ScaleY(container, 0, 1, animDuration)}) {
      scale->style = UIAnimation::Style::Custom;
      scale->animationCurve = animCurve ? animCurve : BackOut;
      scale->startOnFirstFrame = true;
      // Only one of the two scales reports the end, so shown runs once.
      if (scale->type == UIAnimation::Type::ScaleY) scale->OnAnimationFinished = shown;
      scale->Play();
    }
  } else {
    fade->OnAnimationFinished = shown;
    fade->Play();
  }
  OnShowing(inData);
  return true;
}

void Popup::Hide(bool cancelled, ObjectList outData) {
  if (state_ == State::Hidden || state_ == State::Hidding) return;
  // Closing in mid-show stops the running animations and restores full size, or the card would
  // fade out half grown.
  if (state_ == State::Showing) {
    UIAnimation::DestroyAllAnimations(gameObject());
    if (animContainer) {
      UIAnimation::DestroyAllAnimations(animContainer->gameObject());
      animContainer->gameObject()->localScale = {1, 1, 1};
    }
  }
  state_ = State::Hidding;
  // The state is already Hidding, so a Show or Hide of this same popup from inside the callback is
  // ignored.
  if (auto onClosed = std::move(callback)) onClosed(cancelled, outData);
  engine::Ref<Popup> self(this);
  UIAnimation* fade = UIAnimation::Alpha(gameObject(), 1, 0, animDuration);
  fade->style = UIAnimation::Style::EaseOut;
  fade->startOnFirstFrame = true;
  fade->OnAnimationFinished = [self](engine::Object*) {
    if (!self || self->state_ != State::Hidding) return;
    self->state_ = State::Hidden;
    self->gameObject()->SetActive(false);
  };
  fade->Play();
  OnHiding();
}

// An override must call this one, or the popup stays in the manager's active list after it has
// closed.
void Popup::OnHiding() {
  if (PopupManager::Exists()) PopupManager::Instance()->OnPopupHiding(this);
}

}  // namespace Plumwick::PictureColoring
