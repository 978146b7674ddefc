#pragma once
// The typed event bus behind EventManager: events are declared with the exact types of their
// data items; a send with an undeclared id, a wrong item count or a wrong item type is logged
// and dropped. Until the first frame update, sends are queued and replayed then in order;
// afterwards handlers run synchronously inside SendEvent, in registration order.
//
// Handlers may register or unregister handlers (their own too) while an event is delivered:
// a handler removed meanwhile is not called again, one added meanwhile waits for the next send.
// A handler given an owner is dropped on its own once that owner is destroyed.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "colorbynumber/framework/ObjectList.h"
#include "engine/core/Ref.h"

namespace Plumwick {

using EventHandler = std::function<void(const std::string& eventId, const ObjectList& data)>;
using EventDataTypes = std::map<std::string, std::vector<std::type_index>>;

class EventDispatcher {
 public:
  explicit EventDispatcher(EventDataTypes eventDataTypes);

  // Returns an id for UnRegisterEventHandler.
  int RegisterEventHandler(const std::string& eventId, EventHandler handler,
                           const engine::Trackable* owner = nullptr);
  void UnRegisterEventHandler(const std::string& eventId, int handlerId);
  void SendEvent(const std::string& eventId, ObjectList data);
  // The first frame update: from now on events are delivered at once; queued ones go now.
  void StartUpdateLoop();
  bool UpdateLoopStarted() const { return updateLoopStarted; }

 private:
  struct Entry {
    int id;
    EventHandler handler;
    std::shared_ptr<const engine::Trackable*> owner;
    bool owned;
    bool removed = false;  // the handler itself stays until no delivery holds the entry
    bool Alive() const { return !removed && (!owned || (owner && *owner)); }
  };
  struct EarlyEvent {
    std::string eventId;
    ObjectList data;
  };
  bool CheckEventData(const std::string& eventId, const ObjectList& data) const;
  void Deliver(const std::string& eventId, const ObjectList& data);

  EventDataTypes eventDataTypes;
  std::map<std::string, std::vector<std::shared_ptr<Entry>>> eventHandlers;
  std::vector<EarlyEvent> earlyEvents;
  bool updateLoopStarted = false;
  int nextHandlerId = 1;
};

}  // namespace Plumwick
