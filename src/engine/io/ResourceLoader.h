#pragma once
// Runs asynchronous loads (ResourceRequest) on one worker thread, in the order asked for,
// and publishes their results on the main thread when it polls, once per frame on
// Engine::afterUpdate (so a routine awaiting a load resumes in the frame it is published).
//
// Lifetime: the app host and the test harness make one per run, after the Engine:
//   Engine engine; ResourceLoader loader(engine);
// Resources and TextureRequest reach it through Current(). It may go before or after its
// Engine; when it goes it stops its worker, and loads not yet published never finish.
// One exists at a time.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/io/ResourceRequest.h"

namespace engine {

class Engine;

class ResourceLoader : public Trackable {
 public:
  explicit ResourceLoader(Engine& engine);
  ResourceLoader(const ResourceLoader&) = delete;
  ~ResourceLoader() override;
  static ResourceLoader& Current();
  static bool Exists();

  void Submit(std::shared_ptr<AsyncLoad> load);
  // For runs at a fixed step: each poll first waits for the loads asked for in earlier
  // frames, so every load is published exactly one frame after it was asked for.
  void SetDeterministic(bool deterministic) { deterministic_ = deterministic; }
  size_t pendingCount() const { return pending_.size(); }

  // Publishes every load that has run and was asked for before this frame. Allocates
  // nothing when nothing is pending.
  void Poll();

 private:
  void WorkerLoop();
  bool HasRun(const AsyncLoad& load) const;
  void WaitForEarlierLoads(long frame);

  std::vector<std::shared_ptr<AsyncLoad>> pending_;  // main thread only
  bool deterministic_ = false;

  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable ran_;
  std::deque<std::shared_ptr<AsyncLoad>> queue_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine
