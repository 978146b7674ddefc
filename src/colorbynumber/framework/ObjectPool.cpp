/*
 * Hands out instances of one prefab and takes them back hidden. GetObject picks the first free
 * entry of poolObjects or makes one through CreateObject; ReturnObjectToPool hides it and moves it
 * back under the pool's parent. The list also keeps the objects that are out, and isInPool alone
 * tells the two apart.
 */
#include "colorbynumber/framework/ObjectPool.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace Plumwick::PictureColoring {

ObjectPool::ObjectPool(engine::Prefab prefab, int initialSize, engine::Object* parentObject, int behaviour)
    : objectPrefab(std::move(prefab)), parent(parentObject), poolBehaviour(behaviour) {
  for (int i = 0; i < initialSize; ++i) CreateObject();
}

// The made objects can outlive the pool; clearing their back pointer makes a late static return
// log a warning instead of calling a destroyed pool.
ObjectPool::~ObjectPool() {
  for (const auto& object : poolObjects)
    if (object) object->pool = nullptr;
}

PoolObject* ObjectPool::CreateObject() {
  engine::Object* object = engine::Object::Instantiate(objectPrefab, parent.get());
  if (!object) return nullptr;
  auto* poolObject = object->AddComponent<PoolObject>();
  poolObject->pool = this;
  if (poolBehaviour == 1) {
    auto* group = object->GetComponent<engine::ui::CanvasGroup>();
    poolObject->canvasGroup = group ? group : object->AddComponent<engine::ui::CanvasGroup>();
  }
  poolObjects.emplace_back(poolObject);
  // A new object starts hidden and free, so GetObject shows it by the same steps as a reused one.
  ReturnObjectToPool(poolObject);
  return poolObject;
}

void ObjectPool::ReturnObjectToPool(PoolObject* poolObject) {
  engine::Object* object = poolObject->gameObject();
  // An object lent out under another parent goes home here; without a pool parent it stays where
  // it is.
  if (parent && object->parent() != parent.get()) object->SetParent(parent.get(), false);
  if (poolBehaviour == 0) {
    object->SetActive(false);
  } else if (auto* group = poolObject->canvasGroup.get()) {
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
  }
  poolObject->isInPool = true;
}

void ObjectPool::ReturnObjectToPool(engine::Object* object) {
  auto* poolObject = object ? object->GetComponent<PoolObject>() : nullptr;
  if (!poolObject || !poolObject->pool) {
    engine::Log::Warn(std::string("[ObjectPool] ReturnToPool: The object ") + (object ? object->name : "null") +
                      " does not belong to any pool.");
    return;
  }
  poolObject->pool->ReturnObjectToPool(poolObject);
}

engine::Object* ObjectPool::GetObject(bool& instantiated) {
  instantiated = false;
  PoolObject* found = nullptr;
  for (const auto& object : poolObjects)
    if (object && object->isInPool) {
      found = object.get();
      break;
    }
  if (!found) {
    found = CreateObject();
    // Set before the null check, so it is also true when instantiation fails; test the returned
    // pointer first.
    instantiated = true;
    if (!found) return nullptr;
  }
  if (poolBehaviour == 0) {
    found->gameObject()->SetActive(true);
  } else if (auto* group = found->canvasGroup.get()) {
    group->alpha = 1;
    group->interactable = true;
    group->blocksRaycasts = true;
  }
  found->isInPool = false;
  return found->gameObject();
}

engine::Object* ObjectPool::GetObject(engine::Object* newParent, bool& instantiated) {
  engine::Object* object = GetObject(instantiated);
  if (object && newParent) object->SetParent(newParent, false);
  return object;
}

// Objects already free pass through too, which only sets the same values again.
void ObjectPool::ReturnAllObjectsToPool() {
  for (const auto& object : poolObjects)
    if (object) ReturnObjectToPool(object.get());
}

}  // namespace Plumwick::PictureColoring
