#pragma once
// Shows one of two looks of a toggle, following its state every frame (also when the state
// was set without a notification, as the sound set-up does).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace Plumwick {

class ToggleLook : public engine::Component {
 public:
  engine::Ref<engine::ui::Toggle> toggle;
  engine::Ref<engine::Object> onLook;
  engine::Ref<engine::Object> offLook;

 protected:
  void Start() override { Show(); }
  void LateUpdate() override { Show(); }

 private:
  void Show() {
    if (!toggle) return;
    if (onLook && onLook->activeSelf() != toggle->isOn()) onLook->SetActive(toggle->isOn());
    if (offLook && offLook->activeSelf() == toggle->isOn()) offLook->SetActive(!toggle->isOn());
  }
};

}  // namespace Plumwick
