#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

// One loaded scene: its name, build position and root objects. The engine keeps the active
// scene and the "DontDestroyOnLoad" scene of objects that survive scene loads.
class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  Scene(const Scene&) = delete;
  ~Scene();
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  const std::vector<std::unique_ptr<Object>>& rootObjects() const { return roots_; }

 private:
  friend class Object;
  friend class Engine;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace engine
