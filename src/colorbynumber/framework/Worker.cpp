/*
 * Runs a job on a detached thread and reports its end. Control goes from StartWorker to Run, which
 * ends in SetStopped whether the job was stopped or threw; the flags and the progress cross
 * threads under two separate locks.
 */
#include "colorbynumber/framework/Worker.h"

#include <exception>
#include <thread>

namespace Plumwick {

void Worker::StartWorker() {
  // The captured shared_ptr keeps the worker alive for the whole run; shared_from_this throws if
  // no shared_ptr owns it.
  std::thread([self = shared_from_this()] { self->Run(); }).detach();
}

void Worker::SetStopped() {
  {
    std::lock_guard lock(stopLock);
    stopped = true;
  }
  // Called after the lock is released, so the callback may itself call Stopped() or Stop() without
  // deadlock.
  if (OnStopped) OnStopped();
}

void Worker::Stop() {
  std::lock_guard lock(stopLock);
  stopping = true;
}

void Worker::Run() {
  // An exception that escaped the thread's function would end the whole process.
  try {
    Begin();
    while (!Stopping()) DoWork();
  } catch (const std::exception& e) {
    error = std::string(e.what()) + "\n" + FailurePoint();
  } catch (...) {
    error = "unknown failure\n" + FailurePoint();
  }
  SetStopped();
}

bool Worker::Stopping() const {
  std::lock_guard lock(stopLock);
  return stopping;
}

bool Worker::Stopped() const {
  std::lock_guard lock(stopLock);
  return stopped;
}

float Worker::Progress() const {
  std::lock_guard lock(progressLock);
  return progress;
}

void Worker::SetProgress(float value) {
  std::lock_guard lock(progressLock);
  progress = value;
}

}  // namespace Plumwick
