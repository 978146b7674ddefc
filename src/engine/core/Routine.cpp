/*
 * Turns each awaited value into the promise's WaitState: the phase, the frame to get past and a
 * test to poll. The awaits only record when the routine may go on, then suspend it; they resume
 * nothing themselves. The rest logs errors that escape a routine and manages ownership of its
 * handle.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("A routine stopped with an error: ") + e.what());
  } catch (...) {
    Log::Error("A routine stopped with an unknown error");
  }
}

std::suspend_always Routine::promise_type::WaitFor(std::function<bool()> ready) {
  wait = {RoutinePhase::Normal, Time::frameCount, std::move(ready)};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) { return WaitFor({}); }

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  // A frame of -1 lets this wait end within the current frame.
  wait = {RoutinePhase::EndOfFrame, -1, {}};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds s) {
  const double due = Time::time + s.value;
  WaitFor([due] { return Time::time >= due; });
  // WaitFor replaces the whole WaitState, so due and dueScaled must be set after it.
  wait.due = due;
  wait.dueScaled = true;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds s) {
  const double due = Time::unscaledTime + s.value;
  WaitFor([due] { return Time::unscaledTime >= due; });
  wait.due = due;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Until u) { return WaitFor(std::move(u.condition)); }

std::suspend_always Routine::promise_type::await_transform(While w) {
  return WaitFor([c = std::move(w.condition)] { return !c(); });
}

// The child is started under the same owner, and the parent then polls its id until it no longer
// runs.
std::suspend_always Routine::promise_type::await_transform(Routine child) {
  RoutineId id = Engine::Current().routines().Start(owner, std::move(child));
  WaitFor([id] { return !Engine::Current().routines().IsRunning(id); });
  wait.onChild = true;
  return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

}  // namespace engine
