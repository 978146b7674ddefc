/*
 * Queues, shares and retires level loads. LoadLevel joins a running operation for the level or
 * queues a new one, StartQueuedLoadingOperations moves it to the active list when a slot is free,
 * and Update polls the active loaders and passes a finished one to LoadingOperationFinished.
 * Beside these, loadedLevelsQueue orders levels by their latest request and decides whose geometry
 * goes first.
 */
#include "colorbynumber/levels/LoadManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Plumwick::PictureColoring {

void LoadManager::Awake() {
  SingletonComponent::Awake();
  engine::Engine::Current().lowMemory.Add([this] { OnLowMemory(); }, this);
}

LoadManager::OperationPtr LoadManager::FindOperation(const std::string& levelId) const {
  for (const auto* list : {&activeLoadingOperations, &queuedLoadingOperations})
    for (const auto& operation : *list)
      if (operation->levelData->Id() == levelId) return operation;
  return nullptr;
}

int32_t LoadManager::LoadLevel(const LevelDataPtr& levelData, LoadComplete callback) {
  const int32_t id = globalId++;
  OperationPtr operation = FindOperation(levelData->Id());
  const bool isNew = !operation;
  // Comes before the early return so that asking for a loaded level also renews its place in the
  // queue.
  AddToLoadQueue(levelData);
  if (levelData->LevelFileData()) return 0;
  if (isNew) {
    operation = std::make_shared<LoadingOperation>();
    operation->levelData = levelData;
  }
  operation->onLoadCompleteCallbacks.emplace(id, std::move(callback));
  if (isNew) {
    queuedLoadingOperations.push_back(operation);
    StartQueuedLoadingOperations();
  }
  return id;
}

void LoadManager::Cancel(const std::string& levelId, int32_t loadId) {
  const OperationPtr operation = FindOperation(levelId);
  if (!operation) return;
  if (loadId == -1)
    operation->onLoadCompleteCallbacks.clear();
  else
    operation->onLoadCompleteCallbacks.erase(loadId);
  if (!operation->onLoadCompleteCallbacks.empty()) return;
  ++cancelledLoads_;
  if (operation->levelFileLoader) operation->levelFileLoader->Cancel();
  std::erase(activeLoadingOperations, operation);
  std::erase(queuedLoadingOperations, operation);
  StartQueuedLoadingOperations();
}

void LoadManager::AddToLoadQueue(const LevelDataPtr& levelData) {
  std::erase(loadedLevelsQueue, levelData);
  // The level is out of the queue at this point, so its own request cannot unload it, and room is
  // made before it is added back.
  TryUnloadingLevels();
  loadedLevelsQueue.push_back(levelData);
}

void LoadManager::TryUnloadingLevels() {
  const auto max = static_cast<ptrdiff_t>(maxLoadedLevels);
  const auto count = static_cast<ptrdiff_t>(loadedLevelsQueue.size());
  if (max == 0 || count < max) return;
  // Drops one more than the excess, leaving room for the level about to be added: with a limit of
  // 25, a count of 25 drops position 0 and a count of 27 drops positions 2, 1 and 0. Going
  // backwards keeps the lower positions valid after each erase.
  for (ptrdiff_t i = count - max; i >= 0; --i) {
    const LevelDataPtr level = loadedLevelsQueue[static_cast<size_t>(i)];
    // A level with an operation stays, so the queue can exceed the limit until a later call.
    if (FindOperation(level->Id())) continue;
    level->SetLevelFileData(nullptr);
    loadedLevelsQueue.erase(loadedLevelsQueue.begin() + i);
  }
}

void LoadManager::StartQueuedLoadingOperations() {
  if (queuedLoadingOperations.empty() ||
      activeLoadingOperations.size() >= static_cast<size_t>(MaxLoadingOperations))
    return;
  // One start per call, oldest request first. A refused path also surfaces through Update, so
  // callbacks do not run inside LoadLevel.
  OperationPtr operation = queuedLoadingOperations.front();
  queuedLoadingOperations.erase(queuedLoadingOperations.begin());
  activeLoadingOperations.push_back(operation);
  operation->levelFileLoader = std::make_unique<LevelFileLoader>();
  operation->levelFileLoader->Start(operation->levelData);
}

void LoadManager::Update() {
  // Loads finish on worker threads, which no frame notices by itself.
  if (!activeLoadingOperations.empty()) engine::Engine::Current().RequestFrames();
  for (const OperationPtr& operation : activeLoadingOperations) {
    const auto result = operation->levelFileLoader->Check();
    if (result == LevelFileLoader::LoadResult::InProgress) continue;
    LoadingOperationFinished(operation, result == LevelFileLoader::LoadResult::Complete);
    // The callbacks may have changed the active list, so the loop cannot go on; other finished
    // loads wait for the next frame.
    return;
  }
}

void LoadManager::LoadingOperationFinished(const OperationPtr& operation, bool success) {
  // Keeps the operation (and its level) alive while callbacks change the lists.
  const OperationPtr finished = operation;
  auto& callbacks = finished->onLoadCompleteCallbacks;
  // A snapshot of the ids, so that requests added by a callback are not served with this result.
  std::vector<int32_t> ids;
  for (const auto& [id, callback] : callbacks) ids.push_back(id);
  for (int32_t id : ids) {
    auto entry = callbacks.find(id);
    if (entry == callbacks.end()) continue;  // cancelled by an earlier callback
    // Moved out and erased before the call, so a callback that cancels its own level does not
    // destroy itself while running.
    const LoadComplete callback = std::move(entry->second);
    callbacks.erase(entry);
    callback(finished->levelData, success);
  }
  // Only now does the operation leave the active list: until here it shields the level from being
  // unloaded by a callback's own requests.
  std::erase(activeLoadingOperations, finished);
  // Requests made by the callbacks after a failure get a fresh load.
  if (!callbacks.empty() && std::find(queuedLoadingOperations.begin(), queuedLoadingOperations.end(), finished) ==
                                queuedLoadingOperations.end()) {
    finished->levelFileLoader.reset();
    queuedLoadingOperations.push_back(finished);
  }
  StartQueuedLoadingOperations();
}

void LoadManager::OnLowMemory() {
  const auto count = static_cast<int32_t>(loadedLevelsQueue.size());
  // Ten queued levels give a limit of 8, and the unloading below then leaves 7 if none of the
  // oldest three is still loading.
  maxLoadedLevels = std::max(1, count - 2);
  engine::Log::Warn("Low memory, setting maxLoadedLevels to " + std::to_string(maxLoadedLevels) +
                    " (Num loaded levels == " + std::to_string(count) + ")");
  TryUnloadingLevels();
}

}  // namespace Plumwick::PictureColoring
