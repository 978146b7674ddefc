#pragma once
// An asynchronous load, polled per frame by the ResourceLoader:
//   1. a Resources::...Async call (or TextureRequest::Get) makes the request and submits it;
//   2. its file work runs on the loader's worker thread (prefab look-ups, which touch
//      main-thread state, run on the main thread instead);
//   3. at the loader's poll in a later frame the result is published on the main thread:
//      isDone turns true, progress becomes 1, and asset() and error() may be read.
// Never finished before the frame after the request. co_await on the handle waits for it.
// Until isDone only Finished(), isDone() and progress() may be read.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AsyncLoad {
 public:
  AsyncLoad(const AsyncLoad&) = delete;
  AsyncLoad& operator=(const AsyncLoad&) = delete;
  virtual ~AsyncLoad() = default;

  bool Finished() const { return isDone_; }
  bool isDone() const { return isDone_; }
  float progress() const { return isDone_ ? 1.f : 0.f; }
  // Finished without an error; error() then is empty.
  bool succeeded() const { return isDone_ && error_.empty(); }
  const std::string& error() const { return error_; }

 protected:
  explicit AsyncLoad(bool onWorker) : onWorker_(onWorker) {}
  // Produces the result; a failure says why in error.
  virtual void Run(std::string& error) = 0;
  // Main thread, after Run: makes the result readable.
  virtual void Publish() = 0;

 private:
  friend class ResourceLoader;
  const bool onWorker_;
  long requestFrame_ = 0;
  std::atomic<bool> ran_{false};
  std::string runError_;  // written by Run, handed to error_ at publication
  std::string error_;
  bool isDone_ = false;
};

// A load whose result is a T (text, bytes, a texture, a clip, a prefab); a failed load
// leaves T's empty value.
template <class T>
class ResourceRequest : public AsyncLoad {
 public:
  using Load = std::function<T(std::string& error)>;
  explicit ResourceRequest(Load load, bool onWorker = true) : AsyncLoad(onWorker), load_(std::move(load)) {}

  const T& asset() const { return asset_; }

 protected:
  void Run(std::string& error) override { loaded_ = load_(error); }
  void Publish() override {
    asset_ = std::move(loaded_);
    load_ = nullptr;
  }

 private:
  Load load_;
  T loaded_{};
  T asset_{};
};

}  // namespace engine
