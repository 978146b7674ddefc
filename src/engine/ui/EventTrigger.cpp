/*
 * Lets callbacks be attached to UI events without writing a handler class. AddListener files a
 * callback under its event type, and each handler method passes its event to Fire, which invokes
 * the entries of that type.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/ui/EventData.h"

namespace engine::ui {

int EventTrigger::AddListener(EventTriggerType type, std::function<void(BaseEventData&)> callback, const Trackable* owner) {
  // Reuses the first entry of this type, so two Drag listeners share one entry. The callback is
  // moved at most once, because the match returns at once.
  for (Entry& e : triggers)
    if (e.eventID == type) return e.callback.AddListener(std::move(callback), owner);
  triggers.push_back({type, {}});
  return triggers.back().callback.AddListener(std::move(callback), owner);
}

void EventTrigger::Fire(EventTriggerType type, BaseEventData& data) {
  // Indexing: a callback may add entries.
  for (size_t i = 0; i < triggers.size(); ++i)
    if (triggers[i].eventID == type) triggers[i].callback.Invoke(data);
}

void EventTrigger::OnPointerEnter(PointerEventData& d) { Fire(EventTriggerType::PointerEnter, d); }
void EventTrigger::OnPointerExit(PointerEventData& d) { Fire(EventTriggerType::PointerExit, d); }
void EventTrigger::OnPointerDown(PointerEventData& d) { Fire(EventTriggerType::PointerDown, d); }
void EventTrigger::OnPointerUp(PointerEventData& d) { Fire(EventTriggerType::PointerUp, d); }
void EventTrigger::OnPointerClick(PointerEventData& d) { Fire(EventTriggerType::PointerClick, d); }
void EventTrigger::OnInitializePotentialDrag(PointerEventData& d) { Fire(EventTriggerType::InitializePotentialDrag, d); }
void EventTrigger::OnBeginDrag(PointerEventData& d) { Fire(EventTriggerType::BeginDrag, d); }
// This handler exists even when no Drag entry does, so an object with a trigger can take a drag
// that a scroll view above it would otherwise get.
void EventTrigger::OnDrag(PointerEventData& d) { Fire(EventTriggerType::Drag, d); }
void EventTrigger::OnEndDrag(PointerEventData& d) { Fire(EventTriggerType::EndDrag, d); }
void EventTrigger::OnDrop(PointerEventData& d) { Fire(EventTriggerType::Drop, d); }
void EventTrigger::OnScroll(PointerEventData& d) { Fire(EventTriggerType::Scroll, d); }
void EventTrigger::OnSelect(BaseEventData& d) { Fire(EventTriggerType::Select, d); }
void EventTrigger::OnDeselect(BaseEventData& d) { Fire(EventTriggerType::Deselect, d); }
void EventTrigger::OnMove(AxisEventData& d) { Fire(EventTriggerType::Move, d); }
void EventTrigger::OnSubmit(BaseEventData& d) { Fire(EventTriggerType::Submit, d); }
void EventTrigger::OnCancel(BaseEventData& d) { Fire(EventTriggerType::Cancel, d); }

}  // namespace engine::ui
