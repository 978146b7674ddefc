/*
 * Each click raises myOwnEvent, but the trigger is set only while IsOn is false, so repeated
 * clicks repeat the action without restarting the animation.
 */
#include "shell/widgets/CustomAnimation.h"

#include "engine/ui/Animator.h"

namespace Plumwick {

void CustomAnimation::Awake() {
  if (!animator) animator = GetComponent<engine::ui::Animator>();
}

void CustomAnimation::OnPointerClick(engine::ui::PointerEventData&) {
  OnClick();
  myOwnEvent.Invoke();
}

void CustomAnimation::OnClick() {
  if (IsOn || !animator) return;
  animator->SetTrigger(Selected);
  IsOn = true;
}

void CustomAnimation::ReseteAnimation() {
  if (!animator || !IsOn) return;
  animator->SetTrigger(Disable);
  IsOn = false;
}

}  // namespace Plumwick
