#pragma once
// A template of an object tree: a builder that makes the tree under a parent and returns its
// root. Object::Instantiate runs it and then wakes the new components in tree order, so a
// builder can set every field before Awake sees it.
#include <functional>
#include <string>

namespace engine {

class Object;

struct Prefab {
  std::string name;
  std::function<Object*(Object* parent)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
