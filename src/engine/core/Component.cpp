/*
 * Passes a component's state changes and routine calls on to the current Engine, which fires the
 * hooks and holds the scheduler.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // OnEnable or OnDisable may run inside this call, before SetEnabled returns.
  Engine::Current().RefreshComponent(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroying_ && object_ && object_->activeInHierarchy();
}

const std::string& Component::name() const { return object_->name; }

RoutineId Component::StartRoutine(Routine routine) {
  // Only the object's state counts: a disabled component on an active object may still start
  // routines.
  if (destroying_ || !object_->activeInHierarchy()) {
    Log::Warn("A routine could not start because " + object_->name + " is inactive");
    return {};
  }
  return Engine::Current().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Engine::Current().routines().Stop(id); }
void Component::StopAllRoutines() { Engine::Current().routines().StopAll(this); }

}  // namespace engine
