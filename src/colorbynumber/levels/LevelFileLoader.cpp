/*
 * Takes one level from resource path to parsed geometry in steps driven by Check. Start issues the
 * read or marks the path as refused; a finished read is handed to a worker, and a finished
 * worker's data is stored in the level. Each step moves its pointer out of the member, which is
 * how the next Check knows where it stands.
 */
#include "colorbynumber/levels/LevelFileLoader.h"

#include "colorbynumber/framework/TextList.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace Plumwick::PictureColoring {

using engine::Log;

bool LevelFileLoader::IsLevelAssetPath(const std::string& path) {
  constexpr std::string_view root = "levels/";
  if (!path.starts_with(root) || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
    return false;
  // Refusing empty and dot segments keeps the path below the root: "levels/animals/cat" passes,
  // "levels/../cat" does not.
  for (std::string_view segment : TextList::Split(std::string_view(path).substr(root.size()), '/'))
    if (segment.empty() || segment == "." || segment == "..") return false;
  return true;
}

void LevelFileLoader::Start(LevelDataPtr level) {
  levelData = std::move(level);
  const std::string& path = levelData->ResourcesPath();
  if (!IsLevelAssetPath(path)) {
    Log::Error("[LevelLoadManager] Refused a level geometry path outside the level assets. Id: " +
               levelData->Id() + ", Resource path: " + path + "_bytes");
    // Start reports nothing itself; the refusal comes out as Error from the next Check.
    refused = true;
    return;
  }
  resourceRequest = engine::Resources::LoadBytesAsync(path + "_bytes");
}

LevelFileLoader::LoadResult LevelFileLoader::Check() {
  if (refused) return LoadResult::Error;
  if (resourceRequest && resourceRequest->isDone()) return StartWorker();
  // CollectWorker gives up the worker once it has stopped, so a Check after that result would
  // answer InProgress. Callers must act on the first Complete or Error.
  if (loadWorker) return CollectWorker();
  return LoadResult::InProgress;
}

LevelFileLoader::LoadResult LevelFileLoader::StartWorker() {
  const auto request = std::move(resourceRequest);
  if (!request->succeeded()) {
    Log::Error("[LevelLoadManager] Error loading level btyes file from resources. Id: " + levelData->Id() +
               ", Resource path: " + levelData->ResourcesPath() + "_bytes");
    return LoadResult::Error;
  }
  loadWorker = std::make_shared<LoadWorker>(request->asset());
  loadWorker->StartWorker();
  return LoadResult::InProgress;
}

LevelFileLoader::LoadResult LevelFileLoader::CollectWorker() {
  // The worker's error and data are read only after it has stopped, since its thread writes them
  // until then.
  if (!loadWorker->Stopped()) return LoadResult::InProgress;
  const auto worker = std::move(loadWorker);
  if (!worker->error.empty() || !worker->data) {
    const std::string reason = worker->error.empty() ? "the parse was stopped" : worker->error;
    Log::Error("[LevelLoadManager] Error loading level file with Id " + levelData->Id() +
               ". Error message: " + reason);
    return LoadResult::Error;
  }
  levelData->SetLevelFileData(worker->data);
  return LoadResult::Complete;
}

void LevelFileLoader::Cancel() {
  // Only a parse can be stopped. A read still pending is left alone, and the caller drops the
  // loader instead, as LoadManager::Cancel does.
  if (loadWorker) loadWorker->Stop();
}

}  // namespace Plumwick::PictureColoring
