/*
 * Keeps the object tree and answers questions about it. Ownership is a unique_ptr in one list, the
 * parent's children_ or a scene's roots_, and a move takes that pointer out with DetachFromOwner
 * and puts it back elsewhere. scene_ is set on roots only, so parent_ and scene_ must change
 * together. World values are worked out from the parent chain on each call, not stored. Destroy
 * only queues a request with the engine.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/Scene.h"

namespace engine {

Object* Object::Create(std::string objectName, Object* parent) {
  std::unique_ptr<Object> object(new Object(std::move(objectName)));
  Object* raw = object.get();
  Engine::MarkChanged();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    Scene* scene = Engine::Current().SceneForNewRoot();
    raw->scene_ = scene;
    scene->roots_.push_back(std::move(object));
  }
  return raw;
}

Object::~Object() = default;

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return !destroying_;
}

void Object::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  Engine::Current().RefreshSubtree(this);
}

std::vector<std::unique_ptr<Object>>& Object::OwnerList() {
  if (parent_) return parent_->children_;
  assert(scene_);
  return scene_->roots_;
}

// Takes the owning pointer out but leaves parent_ and scene_ as they were, so OwnerList still
// names the old list afterwards. The caller must hold the result, or the object and its subtree
// die at once.
std::unique_ptr<Object> Object::DetachFromOwner() {
  auto& list = OwnerList();
  auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
  assert(it != list.end());
  std::unique_ptr<Object> self = std::move(*it);
  list.erase(it);
  return self;
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
  // Moving an object under itself or a descendant would close a loop, and the walks up parent_
  // would never end.
  if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(this))) return;
  // Read before the detach: these values follow the old parent chain, and a child reaches its
  // scene only through its root.
  const Affine2 world = WorldMatrix();
  const float worldZ = position().z;
  Scene* scene = this->scene();
  std::unique_ptr<Object> self = DetachFromOwner();
  parent_ = newParent;
  if (newParent) {
    scene_ = nullptr;
    newParent->children_.push_back(std::move(self));
  } else {
    scene_ = scene;
    scene->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    Affine2 local = newParent ? newParent->WorldMatrix().Inverse() * world : world;
    localPosition = {local.tx, local.ty, newParent ? worldZ - newParent->position().z : worldZ};
    // The lengths of the two axes give the scale, and the first axis's direction gives the angle:
    // a = 0, b = 2 yields scale x 2 and 90 degrees.
    localScale.x = std::sqrt(local.a * local.a + local.b * local.b);
    localScale.y = std::sqrt(local.c * local.c + local.d * local.d);
    localEulerAngles.z = std::atan2(local.b, local.a) * Mathf::Rad2Deg;
  }
  Engine::Current().RefreshSubtree(this);
}

int Object::GetSiblingIndex() const {
  auto& list = const_cast<Object*>(this)->OwnerList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

// The index counts places after the object is taken out: in A, B, C, moving A to 1 gives B, A, C.
// An index out of range is clamped to the nearer end.
void Object::SetSiblingIndex(int index) {
  std::unique_ptr<Object> self = DetachFromOwner();
  auto& list = OwnerList();
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, std::move(self));
}

// The size still counts this object, so it is one too high after the detach; the clamp brings it
// back to the end.
void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(OwnerList().size())); }

Object* Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

Scene* Object::scene() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

bool Object::IsChildOf(const Object* ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

// Takes one path part per level and settles on the first child of that name not being destroyed,
// without going back to try a later namesake. An empty path returns null, not this object.
Object* Object::Find(std::string_view path) const {
  const Object* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& child : current->children_)
      if (!child->destroying_ && child->name == part) { next = child.get(); break; }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(current == this ? nullptr : current);
}

Object* Object::FindDescendant(std::string_view childName) const {
  for (auto& child : children_) {
    if (child->destroying_) continue;
    if (child->name == childName) return child.get();
    if (Object* found = child->FindDescendant(childName)) return found;
  }
  return nullptr;
}

std::string Object::Path() const {
  return parent_ ? parent_->Path() + "/" + name : name;
}

// A y angle of 60 halves the width, since cos 60 is 0.5; between 90 and 180 the factor is negative
// and mirrors the object.
Affine2 Object::LocalMatrix() const {
  Vec2 scale{localScale.x * std::cos(localEulerAngles.y * Mathf::Deg2Rad),
             localScale.y * std::cos(localEulerAngles.x * Mathf::Deg2Rad)};
  return Affine2::TRS(localPosition.xy(), localEulerAngles.z, scale);
}

Affine2 Object::WorldMatrix() const {
  return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Object::position() const {
  Affine2 m = WorldMatrix();
  float z = localPosition.z;
  for (const Object* o = parent_; o; o = o->parent_) z += o->localPosition.z;
  return {m.tx, m.ty, z};
}

void Object::SetPosition(Vec3 world) {
  if (!parent_) { localPosition = world; return; }
  Vec2 local = parent_->WorldMatrix().Inverse().Apply(world.xy());
  localPosition = {local.x, local.y, world.z - parent_->position().z};
}

Vec3 Object::lossyScale() const {
  Vec3 s = localScale;
  for (const Object* o = parent_; o; o = o->parent_) s = {s.x * o->localScale.x, s.y * o->localScale.y, s.z * o->localScale.z};
  return s;
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Set before the refresh, so the engine finds the component already tied to its object.
  raw->object_ = this;
  components_.push_back(std::move(component));
  Engine::Current().RefreshComponent(raw);
}

bool Object::IsGone(const Component* c) { return c->destroying_; }

void Object::Destroy(Object* object, float delaySeconds) {
  if (!object) return;
  Engine::Current().destroys_.push_back({object, nullptr, Time::time + std::max(0.f, delaySeconds)});
}

void Object::Destroy(Component* component) {
  if (!component) return;
  Engine::Current().destroys_.push_back({nullptr, component, Time::time});
}

void Object::DontDestroyOnLoad(Object* object) {
  if (!object) return;
  Object* top = object->root();
  Engine& engine = Engine::Current();
  if (top->scene_ == engine.persistent_.get()) return;
  // The detach finds the old list through scene_, so it must run before scene_ changes.
  std::unique_ptr<Object> self = top->DetachFromOwner();
  top->scene_ = engine.persistent_.get();
  engine.persistent_->roots_.push_back(std::move(self));
}

Object* Object::Instantiate(const Prefab& prefab, Object* parent) {
  if (!prefab) {
    Log::Error("Instantiate: empty prefab");
    return nullptr;
  }
  // Stays open until build has returned, so it spans the making of the whole tree.
  Engine::ConstructionScope scope;
  return prefab.build(parent);
}

// The visit has no early stop, so the test of found keeps the first match. For "Canvas/HomePage"
// only active roots named Canvas are tried, and the search goes on to another such root if the
// path fails in one.
Object* Object::FindGlobal(std::string_view nameOrPath) {
  Object* found = nullptr;
  const size_t slash = nameOrPath.find('/');
  Engine::Current().ForEachObject([&](Object* o) {
    if (found || !o->activeInHierarchy()) return;
    if (slash == std::string_view::npos) {
      if (o->name == nameOrPath) found = o;
    } else if (!o->parent_ && o->name == nameOrPath.substr(0, slash)) {
      Object* hit = o->Find(nameOrPath.substr(slash + 1));
      if (hit && hit->activeInHierarchy()) found = hit;
    }
  });
  return found;
}

Object* Object::FindWithTag(std::string_view wanted) {
  Object* found = nullptr;
  Engine::Current().ForEachObject([&](Object* o) {
    if (!found && o->tag == wanted && o->activeInHierarchy()) found = o;
  });
  return found;
}

std::vector<Object*> Object::FindGameObjectsWithTag(std::string_view wanted) {
  std::vector<Object*> out;
  Engine::Current().ForEachObject([&](Object* o) {
    if (o->tag == wanted && o->activeInHierarchy()) out.push_back(o);
  });
  return out;
}

}  // namespace engine
