#pragma once
// A pressable control. onClick runs when a press is released over the same button (not when
// the press started elsewhere, ended elsewhere, or turned into a drag of a list around it),
// and on "Submit" while the button is selected; only while interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(BaseEventData& data) override;

 private:
  void Press();
};

}  // namespace engine::ui
