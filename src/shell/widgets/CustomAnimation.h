#pragma once
// A button that drives an animator: a click plays the animator's `Selected` trigger once
// (until ReseteAnimation plays `Disable`), then raises `myOwnEvent`, which the scene wires
// to what the button does. The animator is the one on the same object.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {
class Animator;
}

namespace Plumwick {

class CustomAnimation : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  engine::ui::UIEvent<> myOwnEvent;
  bool IsOn = false;
  std::string Disable = "Disabled";
  std::string Selected = "Selected";
  engine::Ref<engine::ui::Animator> animator;

  void OnClick();
  void ReseteAnimation();
  void OnPointerClick(engine::ui::PointerEventData& data) override;

 protected:
  void Awake() override;
};

}  // namespace Plumwick
