#pragma once
// A scene object: name, tag, layer, active flag, parent and children, a 2D transform with
// depth, and components. Objects are owned by their parent, or by their scene when at the
// root. Destroy() takes effect at the end of the frame; until then the object still exists.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Scene;
struct Prefab;

class Object : public Trackable {
 public:
  // Creates an object under parent, or at the root of the scene being built (else the
  // active scene) when parent is null.
  static Object* Create(std::string name, Object* parent = nullptr);
  ~Object() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // 0..31, matched against camera culling masks and raycast layer masks

  // Activation
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool value);
  bool IsDestroyed() const { return destroying_; }

  // Hierarchy
  Object* parent() const { return parent_; }
  void SetParent(Object* newParent, bool worldPositionStays = false);
  int childCount() const { return static_cast<int>(children_.size()); }
  Object* GetChild(int index) const { return children_.at(index).get(); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Object* root();
  Scene* scene() const;
  bool IsChildOf(const Object* ancestor) const;
  // Path of direct children, "CardFront/Image".
  Object* Find(std::string_view path) const;
  // First descendant with this name at any depth, in tree order (inactive ones included).
  Object* FindDescendant(std::string_view childName) const;
  // "Canvas/HomePage/FullColoring"
  std::string Path() const;

  // Transform: position, Euler angles (degrees) and scale relative to the parent. Rotation
  // about z turns; rotation about x or y foreshortens (a card flip), as seen from the camera.
  Vec3 localPosition;
  Vec3 localEulerAngles;
  Vec3 localScale = Vec3::one();
  Affine2 LocalMatrix() const;
  Affine2 WorldMatrix() const;
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 lossyScale() const;
  Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

  // Components
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T> T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) out.push_back(t);
    return out;
  }
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T> T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Global operations (the system's static helpers).
  static void Destroy(Object* object, float delaySeconds = 0);
  static void Destroy(Component* component);
  static void DontDestroyOnLoad(Object* object);
  static Object* Instantiate(const Prefab& prefab, Object* parent = nullptr);
  // Active object by name, or by path from a root ("Canvas/HomePage").
  static Object* FindGlobal(std::string_view nameOrPath);
  static Object* FindWithTag(std::string_view tag);
  static std::vector<Object*> FindGameObjectsWithTag(std::string_view tag);
  template <class T> static T* FindObjectOfType();
  template <class T> static std::vector<T*> FindObjectsOfType();

 private:
  friend class Engine;
  friend class Scene;
  friend class Component;
  explicit Object(std::string n) : name(std::move(n)) {}
  void Attach(std::unique_ptr<Component> component);
  static bool IsGone(const Component* c);
  std::unique_ptr<Object> DetachFromOwner();
  std::vector<std::unique_ptr<Object>>& OwnerList();
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }

  bool activeSelf_ = true;
  bool destroying_ = false;
  Object* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Engine.h"

namespace engine {
template <class T>
T* Component::GetComponent() const { return object_->GetComponent<T>(); }

template <class T> T* Object::FindObjectOfType() {
  T* found = nullptr;
  Engine::Current().ForEachObject([&](Object* o) {
    if (!found && o->activeInHierarchy()) found = o->GetComponent<T>();
  });
  return found;
}
template <class T> std::vector<T*> Object::FindObjectsOfType() {
  std::vector<T*> out;
  Engine::Current().ForEachObject([&](Object* o) {
    if (o->activeInHierarchy())
      for (auto* t : o->GetComponents<T>()) out.push_back(t);
  });
  return out;
}
}  // namespace engine
