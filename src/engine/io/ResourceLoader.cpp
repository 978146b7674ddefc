/*
 * A submitted load stays in pending_ until it is published, and worker loads also pass through
 * queue_, which the thread empties in order. The worker writes a load's result, then sets its ran_
 * flag; Poll tests that flag before it touches the result, which is how the data changes hands
 * between threads. mutex_ guards queue_ and stopping_.
 */
#include "engine/io/ResourceLoader.h"

#include <cassert>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
ResourceLoader* g_current = nullptr;
}  // namespace

ResourceLoader::ResourceLoader(Engine& engine) {
  assert(!g_current && "one ResourceLoader at a time");
  g_current = this;
  pending_.reserve(16);
  worker_ = std::thread([this] { WorkerLoop(); });
  // Owned by this loader: the listener drops itself when the loader goes.
  engine.afterUpdate.Add([this] { Poll(); }, this);
}

ResourceLoader::~ResourceLoader() {
  {
    // Set under the lock so that the worker cannot test its wait condition, miss the change and
    // sleep through the notification, which would leave join waiting forever.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  worker_.join();
  if (g_current == this) g_current = nullptr;
}

ResourceLoader& ResourceLoader::Current() {
  assert(g_current && "no ResourceLoader exists");
  return *g_current;
}

bool ResourceLoader::Exists() { return g_current != nullptr; }

void ResourceLoader::Submit(std::shared_ptr<AsyncLoad> load) {
  load->requestFrame_ = Time::frameCount;
  pending_.push_back(load);
  if (!load->onWorker_) return;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(load));
  }
  work_.notify_one();
}

void ResourceLoader::WorkerLoop() {
  for (;;) {
    std::shared_ptr<AsyncLoad> load;
    {
      std::unique_lock lock(mutex_);
      work_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // Stopping wins over queued work: loads still in queue_ are dropped, while one already
      // running finishes before join returns.
      if (stopping_) return;
      load = std::move(queue_.front());
      queue_.pop_front();
    }
    try {
      load->Run(load->runError_);
    } catch (const std::exception& e) {
      // An exception that left the thread function would end the program, so it becomes the load's
      // error text.
      load->runError_ = std::string("load failed: ") + e.what();
    }
    {
      std::lock_guard lock(mutex_);
      // The release store pairs with the acquire in HasRun, making the result visible along with
      // the flag. Holding the lock keeps WaitForEarlierLoads from missing the notification.
      load->ran_.store(true, std::memory_order_release);
    }
    ran_.notify_all();
  }
}

bool ResourceLoader::HasRun(const AsyncLoad& load) const { return load.ran_.load(std::memory_order_acquire); }

// Main-thread loads are left out of the condition, since Poll runs them only after this wait and
// it would never end.
void ResourceLoader::WaitForEarlierLoads(long frame) {
  std::unique_lock lock(mutex_);
  ran_.wait(lock, [&] {
    for (const auto& load : pending_)
      if (load->onWorker_ && load->requestFrame_ < frame && !HasRun(*load)) return false;
    return true;
  });
}

void ResourceLoader::Poll() {
  if (pending_.empty()) return;
  // A load in flight finishes by itself: keep frames coming to publish it (and the frame
  // after it has been published).
  Engine::MarkChanged();
  const long frame = Time::frameCount;
  if (deterministic_) WaitForEarlierLoads(frame);
  for (const auto& load : pending_) {
    // A load asked for in frame 7 is first considered in frame 8, even if the worker finished it
    // at once.
    if (load->requestFrame_ >= frame) continue;
    if (!load->onWorker_) {
      load->Run(load->runError_);
      load->ran_.store(true, std::memory_order_relaxed);
    }
    if (!HasRun(*load)) continue;
    load->error_ = std::move(load->runError_);
    load->Publish();
    load->isDone_ = true;
  }
  std::erase_if(pending_, [](const std::shared_ptr<AsyncLoad>& load) { return load->isDone_; });
}

}  // namespace engine
