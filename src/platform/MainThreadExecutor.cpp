/*
 * Queues work under a lock and runs it in batches outside that lock.
 */
#include "platform/MainThreadExecutor.h"

namespace Plumwick {

void MainThreadExecutor::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
}

void MainThreadExecutor::RunPending() {
  {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return;
    // Work may call Post(), which would deadlock if mutex_ were still held.
    running_.swap(queue_);
  }
  for (auto& work : running_) work();
  running_.clear();
}

}  // namespace Plumwick
