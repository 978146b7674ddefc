#pragma once
// Keeps made objects for reuse, so lists that change often (swatches, tabs, thumbnails)
// instantiate only when the pool runs dry. Behaviour 0 hides a pooled object by deactivating
// it; behaviour 1 keeps it active and hides it through its canvas group.
//
// A plain object owned by its list; the objects it made live under the scene, and a
// PoolObject on each points back here (cleared when the pool goes).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

namespace Plumwick::PictureColoring {

class ObjectPool;

class PoolObject : public engine::Component {
 public:
  bool isInPool = false;
  ObjectPool* pool = nullptr;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
};

class ObjectPool {
 public:
  ObjectPool(engine::Prefab objectPrefab, int initialSize, engine::Object* parent, int poolBehaviour);
  ~ObjectPool();
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  engine::Object* GetObject() { bool made; return GetObject(made); }
  engine::Object* GetObject(bool& instantiated);
  engine::Object* GetObject(engine::Object* parent) { bool made; return GetObject(parent, made); }
  engine::Object* GetObject(engine::Object* parent, bool& instantiated);
  template <class T>
  T* GetObject(engine::Object* parent, bool& instantiated) {
    engine::Object* object = GetObject(parent, instantiated);
    return object ? object->GetComponent<T>() : nullptr;
  }

  void ReturnObjectToPool(PoolObject* poolObject);
  // Logs a warning when the object came from no pool.
  static void ReturnObjectToPool(engine::Object* object);
  void ReturnAllObjectsToPool();

  size_t CreatedCount() const { return poolObjects.size(); }

 private:
  PoolObject* CreateObject();

  engine::Prefab objectPrefab;
  std::vector<engine::Ref<PoolObject>> poolObjects;
  engine::Ref<engine::Object> parent;
  int poolBehaviour;
};

}  // namespace Plumwick::PictureColoring
