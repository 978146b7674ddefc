#pragma once
// Routines: the system's "routines that wait across frames", as C++20 coroutines.
//
//   Routine Fade() { co_await Seconds{0.5f}; ...; co_await NextFrame{}; }
//   StartRoutine(Fade());
//
// A routine runs at once until its first wait, then is resumed by the engine: normal waits
// after Update (before LateUpdate), EndOfFrame waits after rendering. Every wait lasts at
// least until the next frame, except EndOfFrame, which resumes at the end of the current one.
// A routine belongs to a component and is stopped, without resuming, when that component is
// destroyed or its object deactivated. Write routines as member functions, never as
// capturing lambdas: a lambda's captures die before the coroutine resumes.
#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

struct NextFrame {};
struct EndOfFrame {};
struct Seconds { float value; };      // scaled time; never ends while timeScale is 0
struct RealSeconds { float value; };  // unscaled time
struct Until { std::function<bool()> condition; };
struct While { std::function<bool()> condition; };

// Anything with Finished() (a tween handle, an async load) can be awaited.
template <class T>
concept Finishable = requires(const T& t) {
  { t.Finished() } -> std::convertible_to<bool>;
};

enum class RoutinePhase { Normal, EndOfFrame };

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitState {
    RoutinePhase phase = RoutinePhase::Normal;
    long afterFrame = -1;              // resume only in a frame later than this one
    std::function<bool()> ready;       // empty: ready as soon as the phase and frame allow
    // A timed wait (Seconds, RealSeconds): when it ends, so that an idle app can sleep until
    // then. Negative for every other wait, which is checked every frame, except a wait for a
    // child routine: the child's own wait says when anything can happen.
    double due = -1;
    bool dueScaled = false;
    bool onChild = false;
  };

  struct promise_type {
    WaitState wait;
    bool finished = false;
    class Component* owner = nullptr;  // set by the scheduler before the first resume
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { finished = true; return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(Seconds s);
    std::suspend_always await_transform(RealSeconds s);
    std::suspend_always await_transform(Until u);
    std::suspend_always await_transform(While w);
    std::suspend_always await_transform(Routine child);
    template <Finishable T>
    std::suspend_always await_transform(T awaited) {
      return WaitFor([a = std::move(awaited)] { return static_cast<bool>(a.Finished()); });
    }
    template <Finishable T>
    std::suspend_always await_transform(std::shared_ptr<T> awaited) {
      return WaitFor([a = std::move(awaited)] { return !a || a->Finished(); });
    }

   private:
    std::suspend_always WaitFor(std::function<bool()> ready);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to its new owner (the scheduler).
  Handle Release() { auto h = handle_; handle_ = {}; return h; }
  bool valid() const { return static_cast<bool>(handle_); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Identifies one started routine, for StopRoutine.
struct RoutineId {
  long value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

}  // namespace engine
