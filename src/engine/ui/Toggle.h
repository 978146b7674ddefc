#pragma once
// An on/off control. A click (or "Submit") flips isOn; graphic (the check mark) is shown only
// while on. In a ToggleGroup, switching one on switches the others off, and the last one on
// cannot be switched off unless the group allows it.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  enum class ToggleTransition { None, Fade };

  UIEvent<bool> onValueChanged;
  Ref<Graphic> graphic;
  ToggleTransition toggleTransition = ToggleTransition::Fade;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(BaseEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool sendCallback);
  void InternalToggle();
  void PlayEffect(bool instant);
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
