#pragma once
// Makes a button feel pressable: it sinks a little while a finger is on it and springs back
// when released. Only the object's own scale changes, and only while it is interactable.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventInterfaces.h"

namespace Plumwick {

class PressFeedback : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler {
 public:
  static constexpr float PressedScale = 0.93f;

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;

 protected:
  void OnDisable() override;

 private:
  void ScaleTo(float scale, float seconds, engine::Ease ease);
  engine::TweenHandle tween_;
  bool pressed_ = false;
};

}  // namespace Plumwick
