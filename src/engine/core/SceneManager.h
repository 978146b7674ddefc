#pragma once
// Scenes registered by name in build order; loads replace the active scene at the end of the
// frame in which they are asked for. Objects marked with DontDestroyOnLoad live on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

// Builds a scene's objects; runs inside a construction scope (Awake comes after).
using SceneBuilder = std::function<void(Scene&)>;

// A background scene load. progress reaches 0.9 when the scene is ready; with
// allowSceneActivation false it waits there, then activates on the first end of frame after
// the flag is set, and isDone turns true.
class AsyncOperation {
 public:
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  bool Finished() const { return isDone; }
};

class SceneManager {
 public:
  // The build position is the order of registration, starting at 0.
  static void Register(std::string name, SceneBuilder builder);
  static void ClearRegistry();
  static int sceneCountInBuildSettings();
  static int BuildIndexOf(const std::string& name);  // -1 when unknown
  static std::vector<std::string> SceneNames();       // in build order

  static void LoadScene(const std::string& name);
  static void LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static Scene* GetActiveScene();
};

}  // namespace engine
