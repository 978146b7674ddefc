#pragma once
// Sends an event to the handlers on an object, or on the nearest object above it that has
// one. Handlers run in component order; a handler may deactivate or destroy objects (the
// list of handlers is taken before the first one runs, and each is checked before it runs).
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine::ui::ExecuteEvents {

template <class Handler>
bool CanHandle(const Object* o) {
  if (!o || !o->activeInHierarchy()) return false;
  for (const auto& c : o->components())
    if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
  return false;
}

template <class Handler>
Object* GetEventHandler(Object* root) {
  for (Object* o = root; o; o = o->parent())
    if (CanHandle<Handler>(o)) return o;
  return nullptr;
}

template <class Handler, class Data>
bool Execute(Object* target, Data& data, void (Handler::*method)(Data&)) {
  if (!CanHandle<Handler>(target)) return false;
  constexpr int kMax = 16;
  Ref<Component> handlers[kMax];
  int count = 0;
  for (const auto& c : target->components())
    if (count < kMax && c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) handlers[count++] = c.get();
  for (int i = 0; i < count; ++i) {
    Component* c = handlers[i].get();
    if (!c || !c->isActiveAndEnabled()) continue;
    (dynamic_cast<Handler*>(c)->*method)(data);
  }
  return count > 0;
}

template <class Handler, class Data>
Object* ExecuteHierarchy(Object* root, Data& data, void (Handler::*method)(Data&)) {
  Object* target = GetEventHandler<Handler>(root);
  if (target) Execute<Handler>(target, data, method);
  return target;
}

}  // namespace engine::ui::ExecuteEvents
