#include "ui/LongPress.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/EventData.h"

namespace Plumwick {

void LongPress::OnPointerDown(engine::ui::PointerEventData&) {
  holding_ = true;
  fired_ = taken_ = false;
  held_ = 0;
}

// Comes before the click, and also when a drag takes the finger over.
void LongPress::OnPointerUp(engine::ui::PointerEventData& data) {
  if (taken_) data.eligibleForClick = false;
  holding_ = fired_ = taken_ = false;
}

void LongPress::Update() {
  if (!holding_ || fired_) return;
  held_ += engine::Time::unscaledDeltaTime;
  if (held_ < HoldSeconds) {
    engine::Engine::Current().RequestFrameIn(HoldSeconds - held_);
    return;
  }
  fired_ = true;
  taken_ = onLongPress && onLongPress();
}

}  // namespace Plumwick
