#pragma once
// A background job on a thread of its own, used for one run only.
//
// Lifecycle: created -> StartWorker() (the thread calls Begin() once, then DoWork() until a
// stop is asked) -> stopping -> stopped (Stopped() true, then OnStopped runs on the worker
// thread). The thread keeps the worker alive until it has finished, so an owner may drop its
// handle at any time, even while the thread still runs (a cancelled load).
//
// Threads: the owner touches a running worker only through Stop(), Stopped(), Progress(),
// and, once Stopped() has returned true, error and the subclass's results. stopped is set
// under stopLock after error and the results are written, so they are complete by then.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Plumwick {

class Worker : public std::enable_shared_from_this<Worker> {
 public:
  Worker() = default;
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  virtual ~Worker() = default;

  virtual void DoWork() = 0;
  virtual void Begin() = 0;
  // Runs Run() on a new detached thread; the worker must be owned by a std::shared_ptr.
  virtual void StartWorker();
  virtual void SetStopped();

  void Stop();
  // The thread body: Begin, DoWork while not stopping, error on an exception, SetStopped.
  void Run();
  bool Stopping() const;
  bool Stopped() const;
  float Progress() const;
  void SetProgress(float value);

  std::string error;  // empty on success; the failure text otherwise
  std::function<void()> OnStopped;

 protected:
  // Second line of error: where the work was when it failed.
  virtual std::string FailurePoint() const { return "in the worker's DoWork"; }

 private:
  mutable std::mutex stopLock;
  mutable std::mutex progressLock;
  bool stopping = false;
  bool stopped = false;
  float progress = 0;
};

}  // namespace Plumwick
