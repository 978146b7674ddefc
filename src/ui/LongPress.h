#pragma once
// A long press on a control: a finger held on it for HoldSeconds runs onLongPress, and when
// that took the press (returned true) the tap that lifting the finger would make is not
// made. Lifting earlier is an ordinary tap; a drag (scrolling the list the control is in)
// cancels the long press.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace Plumwick {

class LongPress : public engine::Component,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IPointerUpHandler {
 public:
  static constexpr float HoldSeconds = 0.7f;

  std::function<bool()> onLongPress;

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;

 protected:
  void Update() override;
  void OnDisable() override { holding_ = false; }

 private:
  bool holding_ = false, fired_ = false, taken_ = false;
  float held_ = 0;
};

}  // namespace Plumwick
