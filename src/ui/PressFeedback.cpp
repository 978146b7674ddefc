/*
 * Shrinks the object on pointer down and restores it on pointer up. pressed_ links the two, so a
 * release or a disable acts only after an accepted press, and tween_ keeps the latest scale tween.
 */
#include "ui/PressFeedback.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"

namespace Plumwick {

void PressFeedback::OnPointerDown(engine::ui::PointerEventData&) {
  auto* selectable = GetComponent<engine::ui::Selectable>();
  if (selectable && !selectable->IsInteractable()) return;
  pressed_ = true;
  ScaleTo(PressedScale, 0.08f, engine::Ease::OutQuad);
}

void PressFeedback::OnPointerUp(engine::ui::PointerEventData&) {
  if (!pressed_) return;
  pressed_ = false;
  ScaleTo(1, 0.25f, engine::Ease::OutBack);
}

void PressFeedback::OnDisable() {
  if (!pressed_) return;
  pressed_ = false;
  // Stopped before the scale is reset, so the sinking tween cannot change it afterwards.
  if (tween_) tween_->Kill();
  gameObject()->localScale = engine::Vec3::one();
}

void PressFeedback::ScaleTo(float scale, float seconds, engine::Ease ease) {
  // A quick release would otherwise leave two tweens driving one scale.
  if (tween_) tween_->Kill();
  tween_ = engine::Tweens::Scale(gameObject(), scale, seconds);
  tween_->SetEase(ease).SetUpdate(true);
}

}  // namespace Plumwick
