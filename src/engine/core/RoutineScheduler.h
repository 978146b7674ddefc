#pragma once
// Runs every started routine; owned by the Engine. Components reach it through
// Component::StartRoutine / StopRoutine / StopAllRoutines.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine until its first wait. Returns an empty id if it finished at once.
  RoutineId Start(Component* owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineId id) const;
  // Resumes the routines whose wait is over, for this phase of the frame.
  void Tick(RoutinePhase phase);
  size_t Count() const;
  // Unscaled time at which a routine next wants to run: now for a wait checked every frame,
  // the end of the earliest timed wait, or infinity when there is none.
  double NextDue() const;
  void Clear();

 private:
  struct Entry {
    Routine::Handle handle;
    Ref<Component> owner;
    const Component* ownerKey;
    RoutineId id;
    bool stopped = false;
  };
  void Resume(size_t index);
  void Compact();

  std::vector<Entry> entries_;
  long nextId_ = 1;
  int depth_ = 0;  // > 0 while a routine runs: stopping then only marks, compaction frees
};

}  // namespace engine
