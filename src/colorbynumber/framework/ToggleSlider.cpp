/*
 * Turns presses and drags into an on/off value and keeps the handle, tint and labels in step with
 * it. Pointer events move the handle through HandlePosition; a release ends in SetToggle or in a
 * slide back to the current side. While the handle is pressed or sliding, Update derives the look
 * from its position; once it rests, the look is set directly from IsOn.
 */
#include "colorbynumber/framework/ToggleSlider.h"

#include <algorithm>

#include "colorbynumber/framework/UIAnimation.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick::PictureColoring {
namespace {
void SetAlpha(engine::ui::Graphic* graphic, float alpha) {
  if (!graphic) return;
  engine::Color c = graphic->color();
  c.a = alpha;
  graphic->SetColor(c);
}
}  // namespace

void ToggleSlider::Start() {
  if (!toggleHasBeenSet) SetToggle(defaultIsOn, false);
}

float ToggleSlider::Width() const { return handleSlideArea ? handleSlideArea->rect().width : 0.f; }

// The value is stored before the listener runs, so isOn() already gives the new state there, and
// the listener is told even when there is no handle. The handle's target is half the area's width
// to either side of the middle: a width of 100 gives 50 for on and -50 for off.
void ToggleSlider::SetToggle(bool on, bool animate) {
  toggleHasBeenSet = true;
  IsOn = on;
  if (OnValueChanged) OnValueChanged(on);
  if (!handle) return;
  const float target = (on ? 0.5f : -0.5f) * Width();
  if (animate && handleAnimSpeed > 0) {
    UIAnimation* slide = UIAnimation::PositionX(handle->gameObject(), target, handleAnimSpeed);
    slide->style = UIAnimation::Style::EaseOut;
    isHandleAnimating = true;
    // The animation sits on the handle's object, not on this component, so its callback checks
    // that the switch still exists.
    engine::Ref<ToggleSlider> self(this);
    slide->OnAnimationFinished = [self](engine::Object*) {
      if (!self) return;
      self->isHandleAnimating = false;
      self->ApplyLook(self->IsOn ? 1.f : 0.f);
    };
    slide->Play();
  } else {
    // A slide still running would overwrite the new position on its next step, so it is stopped
    // before the jump.
    UIAnimation::DestroyAllAnimations(handle->gameObject());
    isHandleAnimating = false;
    handle->SetAnchoredPosition({target, 0});
    ApplyLook(on ? 1.f : 0.f);
  }
}

void ToggleSlider::ApplyLook(float t) {
  t = std::clamp(t, 0.f, 1.f);
  if (handleColorGraphic) handleColorGraphic->SetColor(engine::Color::Lerp(handleOffColor, handleOnColor, t));
  SetAlpha(onText.get(), t);
  SetAlpha(offText.get(), 1 - t);
}

void ToggleSlider::Update() {
  if ((!isHandleMoving && !isHandleAnimating) || !handle) return;
  const float w = Width();
  // Maps the handle's position to 0..1: with a width of 100, x = -50 gives 0, 0 gives 0.5 and 50
  // gives 1. A zero width is skipped to avoid dividing by it.
  if (w > 0) ApplyLook((handle->anchoredPosition().x + w / 2) / w);
}

void ToggleSlider::OnPointerDown(engine::ui::PointerEventData& data) {
  isHandleMoving = true;
  wasDragged = false;
  HandlePosition(data.position, false);
}

void ToggleSlider::OnDrag(engine::ui::PointerEventData& data) {
  wasDragged = true;
  HandlePosition(data.position, false);
}

// A tap anywhere on the switch flips it; a slide decides by the side it ends on.
void ToggleSlider::OnPointerUp(engine::ui::PointerEventData& data) {
  isHandleMoving = false;
  if (!wasDragged) {
    Toggle();
    return;
  }
  HandlePosition(data.position, true);
}

// Converts the screen point to the slide area's space and clamps it to the area's half width.
// During a press only the handle moves here, as Update handles the look. On release the sign of x
// decides, and exactly 0 counts as off.
void ToggleSlider::HandlePosition(engine::Vec2 screenPoint, bool release) {
  if (!handleSlideArea || !handle) return;
  const float half = Width() / 2;
  const float x = std::clamp(handleSlideArea->gameObject()->InverseTransformPoint(screenPoint).x, -half, half);
  if (!release) {
    if (handleFollowsMouse) handle->SetAnchoredPosition({x, 0});
    return;
  }
  if (x > 0 && !IsOn) {
    SetToggle(true, true);
  } else if (x <= 0 && IsOn) {
    SetToggle(false, true);
  } else {
    // Back to the side it is on, without telling anyone: nothing changed.
    UIAnimation* slide = UIAnimation::PositionX(handle->gameObject(), (IsOn ? 0.5f : -0.5f) * Width(), handleAnimSpeed);
    slide->style = UIAnimation::Style::EaseOut;
    slide->Play();
    ApplyLook(IsOn ? 1.f : 0.f);
  }
}

}  // namespace Plumwick::PictureColoring
