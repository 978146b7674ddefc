#pragma once
// The scene's typed event bus (see EventDispatcher), a single-instance component. A subclass
// declares its events in GetEventDataTypes; the first Update releases the events sent before it.
#include "colorbynumber/framework/EventDispatcher.h"
#include "colorbynumber/framework/SingletonComponent.h"

namespace Plumwick {

template <class T>
class EventManager : public SingletonComponent<T> {
 public:
  int RegisterEventHandler(const std::string& eventId, EventHandler handler,
                           const engine::Trackable* owner = nullptr) {
    return Dispatcher().RegisterEventHandler(eventId, std::move(handler), owner);
  }
  void UnRegisterEventHandler(const std::string& eventId, int handlerId) {
    Dispatcher().UnRegisterEventHandler(eventId, handlerId);
  }
  void SendEvent(const std::string& eventId, ObjectList data = {}) {
    Dispatcher().SendEvent(eventId, std::move(data));
  }

 protected:
  virtual EventDataTypes GetEventDataTypes() const = 0;
  void Awake() override {
    SingletonComponent<T>::Awake();
    Dispatcher();
  }
  void Update() override { Dispatcher().StartUpdateLoop(); }

 private:
  // Created on first use: a neighbour may register in its Awake before this bus's Awake ran.
  EventDispatcher& Dispatcher() {
    if (!dispatcher) dispatcher = std::make_unique<EventDispatcher>(GetEventDataTypes());
    return *dispatcher;
  }
  std::unique_ptr<EventDispatcher> dispatcher;
};

}  // namespace Plumwick
