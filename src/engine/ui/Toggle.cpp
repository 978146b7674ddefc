/*
 * Keeps an on/off value consistent with an optional group and shows it by fading a graphic. Clicks
 * and submits meet in InternalToggle, and Set lets the group overrule a change before the effect
 * and callback run. Registration with the group follows enabling and disabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this);
  }
  PlayEffect(true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = newGroup;
  // A disabled toggle only remembers the group; OnEnable registers it later.
  if (newGroup && isActiveAndEnabled()) {
    newGroup->RegisterToggle(this);
    if (isOn_) newGroup->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  const bool was = isOn_;
  isOn_ = value;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // isOn_ already holds the new value, so AnyTogglesOn can judge the group as it would become.
    // Switching off the only active toggle without allowSwitchOff turns it back on here, and the
    // comparison below then returns without a callback.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(this, sendCallback);
    }
  }
  if (isOn_ == was) return;  // the group kept the last toggle on: nothing changed
  PlayEffect(toggleTransition == ToggleTransition::None);
  if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
  if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn_ ? 1.f : 0.f, instant ? 0.f : 0.1f, true);
}

void Toggle::InternalToggle() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

}  // namespace engine::ui
