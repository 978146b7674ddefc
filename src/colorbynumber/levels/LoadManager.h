#pragma once
// The one entry point for level geometry: requests get an id and a callback when the
// geometry is there. At most MaxLoadingOperations files load at once, requests for the same
// level share one load, at most one finished load is handed out per frame, and only the
// maxLoadedLevels most recently requested levels keep their geometry (levels still loading
// are never dropped). The OS low-memory notice lowers that limit for the rest of the scene.
//
// A single-instance scene component; main thread only. Callbacks run from Update, and may
// request or cancel loads themselves.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "colorbynumber/framework/SingletonComponent.h"
#include "colorbynumber/levels/LevelData.h"
#include "colorbynumber/levels/LevelFileLoader.h"

namespace Plumwick::PictureColoring {

class LoadManager : public SingletonComponent<LoadManager> {
 public:
  using LoadComplete = std::function<void(const LevelDataPtr& levelData, bool success)>;
  static constexpr int32_t MaxLoadingOperations = 4;

  int32_t maxLoadedLevels = 25;  // scene data; 0 means no limit

  // 0 when the geometry is already loaded (the callback is not called); otherwise an id,
  // never reused, that names this request until its callback ran or it was cancelled.
  int32_t LoadLevel(const LevelDataPtr& levelData, LoadComplete callback);
  // Withdraws request loadId of the level, or every request of it with -1. The load stops
  // when no request is left, and its slot goes to the next queued load at once.
  void Cancel(const std::string& levelId, int32_t loadId);

  size_t ActiveLoadingOperationCount() const { return activeLoadingOperations.size(); }
  size_t QueuedLoadingOperationCount() const { return queuedLoadingOperations.size(); }
  // Loads stopped by Cancel because no request was left (for the benchmarks' figures).
  size_t CancelledLoadCount() const { return cancelledLoads_; }
  // Least recently requested first.
  const std::vector<LevelDataPtr>& LoadedLevelsQueue() const { return loadedLevelsQueue; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct LoadingOperation {
    std::map<int32_t, LoadComplete> onLoadCompleteCallbacks;  // by request id, oldest first
    LevelDataPtr levelData;
    std::unique_ptr<LevelFileLoader> levelFileLoader;  // null while queued
  };
  using OperationPtr = std::shared_ptr<LoadingOperation>;

  OperationPtr FindOperation(const std::string& levelId) const;
  void AddToLoadQueue(const LevelDataPtr& levelData);
  void TryUnloadingLevels();
  void StartQueuedLoadingOperations();
  void LoadingOperationFinished(const OperationPtr& operation, bool success);
  void OnLowMemory();

  int32_t globalId = 1;
  std::vector<OperationPtr> queuedLoadingOperations;
  std::vector<OperationPtr> activeLoadingOperations;
  std::vector<LevelDataPtr> loadedLevelsQueue;
  size_t cancelledLoads_ = 0;
};

}  // namespace Plumwick::PictureColoring
