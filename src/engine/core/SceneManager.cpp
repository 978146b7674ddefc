/*
 * Static front for the scene registry and load queue, both of which live in the current Engine, so
 * this class holds no state. A scene's build index is its position in the registry. Loads asked
 * for by name are turned into an index and passed to the index overloads, which check the range
 * and append to loads_; no scene is built or replaced here.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void SceneManager::Register(std::string name, SceneBuilder builder) {
  Engine::Current().registry_.push_back({std::move(name), std::move(builder)});
}

void SceneManager::ClearRegistry() { Engine::Current().registry_.clear(); }

int SceneManager::sceneCountInBuildSettings() {
  return static_cast<int>(Engine::Current().registry_.size());
}

std::vector<std::string> SceneManager::SceneNames() {
  std::vector<std::string> names;
  for (const auto& entry : Engine::Current().registry_) names.push_back(entry.name);
  return names;
}

int SceneManager::BuildIndexOf(const std::string& name) {
  // A linear search: if a name was registered twice, the earlier entry wins.
  auto& registry = Engine::Current().registry_;
  for (size_t i = 0; i < registry.size(); ++i)
    if (registry[i].name == name) return static_cast<int>(i);
  return -1;
}

void SceneManager::LoadScene(const std::string& name) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
    return;
  }
  LoadScene(index);
}

void SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("Scene at build position " + std::to_string(buildIndex) + " does not exist");
    return;
  }
  // The null operation marks a load that no caller is tracking. The active scene is still the old
  // one when this returns.
  Engine::Current().loads_.push_back({buildIndex, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
    return nullptr;
  }
  return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("Scene at build position " + std::to_string(buildIndex) + " does not exist");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // The queue and the caller share one operation, so either may let go of it first. A bad index
  // returned null above, which callers must check.
  Engine::Current().loads_.push_back({buildIndex, op});
  return op;
}

Scene* SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

}  // namespace engine
