/*
 * Keeps started coroutines in one list, in start order, and resumes them when their waits end.
 * Start appends an entry and runs it to its first wait; Tick later picks the entries whose phase,
 * frame and condition allow it, and both go through Resume. Stopping only sets a flag, because the
 * routine may be on the call stack. Compact erases flagged entries and destroys their frames;
 * Start, Stop and StopAll call it only when depth_ shows that no routine is running.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  handle.promise().owner = owner;
  RoutineId id{nextId_++};
  entries_.push_back({handle, owner, owner, id});
  Resume(entries_.size() - 1);
  if (depth_ == 0) Compact();
  // A routine that already ended is either erased or, when started from inside another routine,
  // only flagged; IsRunning gives false for both.
  return IsRunning(id) ? id : RoutineId{};
}

void RoutineScheduler::Resume(size_t index) {
  Routine::Handle handle = entries_[index].handle;
  Engine::MarkChanged();  // a routine that ran may have changed what is drawn
  ++depth_;
  handle.resume();  // may start routines: entries_ can grow and move
  --depth_;
  // Indexes again because a reference taken before the resume could dangle.
  if (handle.promise().finished) entries_[index].stopped = true;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : entries_)
    if (e.id == id) e.stopped = true;
  if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
  bool any = false;
  for (auto& e : entries_)
    if (e.ownerKey == owner && !e.stopped) e.stopped = any = true;
  if (any && depth_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  for (auto& e : entries_)
    if (e.id == id) return !e.stopped;
  return false;
}

void RoutineScheduler::Tick(RoutinePhase phase) {
  // Routines started during this pass land beyond count, so this loop does not resume them a
  // second time.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (e.stopped) continue;
    if (!e.owner) { e.stopped = true; continue; }
    auto& wait = e.handle.promise().wait;
    // With afterFrame 7 the routine resumes in frame 8 at the earliest.
    if (wait.phase != phase || Time::frameCount <= wait.afterFrame) continue;
    if (wait.ready && !wait.ready()) continue;
    Resume(i);
  }
  Compact();
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e.stopped; }));
}

double RoutineScheduler::NextDue() const {
  const double now = Time::unscaledTime;
  double due = std::numeric_limits<double>::infinity();
  for (const Entry& e : entries_) {
    if (e.stopped || !e.owner) continue;
    const Routine::WaitState& wait = e.handle.promise().wait;
    if (wait.onChild) continue;
    if (wait.due < 0) return now;
    if (!wait.dueScaled) {
      due = std::min(due, wait.due);
    } else if (Time::timeScale > 0) {  // a stopped clock never ends a scaled wait
      // Converts the scaled time left to unscaled: 1 s left at timeScale 0.5, with now at 10, is
      // due at 12.
      due = std::min(due, now + (wait.due - Time::time) / Time::timeScale);
    }
  }
  return due;
}

void RoutineScheduler::Compact() {
  auto dead = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; });
  if (dead == entries_.end()) return;  // the usual frame: nothing to free, nothing allocated
  std::vector<Routine::Handle> doomed;
  for (auto it = dead; it != entries_.end(); ++it) doomed.push_back(it->handle);
  // Entries leave the list before their frames are destroyed, so a destructor that calls Stop
  // never walks over them.
  entries_.erase(dead, entries_.end());
  // Destroying a frame runs its locals' destructors, which may stop other routines.
  ++depth_;
  for (auto h : doomed) h.destroy();
  --depth_;
}

void RoutineScheduler::Clear() {
  for (auto& e : entries_) e.stopped = true;
  while (!entries_.empty()) Compact();
}

}  // namespace engine
