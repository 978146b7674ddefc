/*
 * Keeps the handlers by event id and passes each checked event to them. Before the update loop
 * starts, valid events wait in a queue; StartUpdateLoop sends them through SendEvent again.
 * Entries are shared between the lists and running deliveries, so removal marks an entry before
 * dropping it from its list.
 */
#include "colorbynumber/framework/EventDispatcher.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Plumwick {

EventDispatcher::EventDispatcher(EventDataTypes types) : eventDataTypes(std::move(types)) {}

int EventDispatcher::RegisterEventHandler(const std::string& eventId, EventHandler handler,
                                          const engine::Trackable* owner) {
  // The owned flag tells a handler that never had an owner from one whose owner is gone.
  auto entry = std::make_shared<Entry>(
      Entry{nextHandlerId, std::move(handler), owner ? owner->LifeToken() : nullptr, owner != nullptr});
  eventHandlers[eventId].push_back(std::move(entry));
  return nextHandlerId++;
}

void EventDispatcher::UnRegisterEventHandler(const std::string& eventId, int handlerId) {
  auto list = eventHandlers.find(eventId);
  if (list == eventHandlers.end()) return;
  // The mark reaches a delivery in progress, whose snapshot holds the same entry; erasing from the
  // list alone would not stop that call.
  for (auto& entry : list->second)
    if (entry->id == handlerId) entry->removed = true;
  std::erase_if(list->second, [](const auto& entry) { return !entry->Alive(); });
}

void EventDispatcher::SendEvent(const std::string& eventId, ObjectList data) {
  // An id that never had a handler registered is dropped here, unchecked and not queued, even if a
  // handler follows before the first update.
  if (!eventHandlers.contains(eventId)) return;
  if (!CheckEventData(eventId, data)) return;
  if (updateLoopStarted)
    Deliver(eventId, data);
  else
    earlyEvents.push_back({eventId, std::move(data)});
}

void EventDispatcher::StartUpdateLoop() {
  if (updateLoopStarted) return;
  // Set before the replay, or SendEvent would queue the events again. An event sent by a handler
  // during the replay is delivered at once, ahead of those still waiting.
  updateLoopStarted = true;
  auto queued = std::move(earlyEvents);
  earlyEvents.clear();
  for (auto& event : queued) SendEvent(event.eventId, std::move(event.data));
}

bool EventDispatcher::CheckEventData(const std::string& eventId, const ObjectList& data) const {
  auto declared = eventDataTypes.find(eventId);
  if (declared == eventDataTypes.end()) {
    engine::Log::Error("[EventManager] Event Id does not exists in the data types dictionary, eventId: " + eventId);
    return false;
  }
  if (declared->second.size() != data.size()) {
    engine::Log::Error(
        "[EventManager] Number of data items does not match number of types the event is expecting, eventId: " +
        eventId);
    return false;
  }
  for (size_t i = 0; i < data.size(); ++i) {
    // Types must be identical, with no conversion: an int is refused where a long is declared.
    if (std::type_index(data[i].type()) != declared->second[i]) {
      engine::Log::Error("[EventManager] Mismatched data type for event, eventId: " + eventId);
      return false;
    }
  }
  return true;
}

void EventDispatcher::Deliver(const std::string& eventId, const ObjectList& data) {
  // A snapshot, so handlers may change the list; entries removed meanwhile are skipped.
  const std::vector<std::shared_ptr<Entry>> snapshot = eventHandlers[eventId];
  for (const auto& entry : snapshot)
    if (entry->Alive()) entry->handler(eventId, data);
  // The snapshot still holds the entries erased here, so their handlers live until it goes.
  std::erase_if(eventHandlers[eventId], [](const auto& entry) { return !entry->Alive(); });
}

}  // namespace Plumwick
