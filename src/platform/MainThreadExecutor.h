#pragma once
// Work handed to the main thread. An ad SDK calls back on threads of its own; Post() may be
// called from any thread, RunPending() runs the queued work on the main thread in the order
// posted (work posted while it runs waits for the next call).
#include <functional>
#include <mutex>
#include <vector>

namespace Plumwick {

class MainThreadExecutor {
 public:
  void Post(std::function<void()> work);
  void RunPending();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
  std::vector<std::function<void()>> running_;
};

}  // namespace Plumwick
