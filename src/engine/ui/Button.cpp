/*
 * Sends left clicks and Submit through Press to onClick.
 */
#include "engine/ui/Button.h"

#include "engine/ui/EventData.h"

namespace engine::ui {

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) {
  // Press repeats this test; testing here too keeps a blocked button from flashing.
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  Press();
  FlashPressed();
}

}  // namespace engine::ui
