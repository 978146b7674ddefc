// The pool behind every list of the mode: objects made once and handed out again, hidden by
// deactivation or through their canvas group, and a stranger refused with a warning.
#include <gtest/gtest.h>

#include "CbnFixtures.h"
#include "colorbynumber/framework/ObjectPool.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick::PictureColoring {
namespace {

// The prefab has no CanvasGroup, so a pooled object that has one got it from the pool.
engine::Prefab Swatch() {
  return {"Swatch", [](engine::Object* parent) {
            engine::Object* o = engine::Object::Create("Swatch", parent);
            o->AddComponent<engine::ui::RectTransform>();
            return o;
          }};
}

TEST(ObjectPool, ObjectsAreMadeOnceAndHandedOutAgain) {
  cbntest::EngineWorld world;
  engine::Object* home = engine::Object::Create("Home");
  engine::Object* row = engine::Object::Create("Row");
  // One object is made up front and kept inactive under home until it is asked for. The last
  // argument, 0, selects hiding by deactivation.
  ObjectPool pool(Swatch(), 1, home, 0);
  EXPECT_EQ(pool.CreatedCount(), 1u);
  // Starts as true so that the false expected below must have been written by GetObject.
  bool made = true;
  engine::Object* first = pool.GetObject(row, made);
  EXPECT_FALSE(made) << "the one made at creation";
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->parent(), row);
  engine::Object* second = pool.GetObject(row, made);
  EXPECT_TRUE(made);
  // Takes back both objects, hides them and moves them from row to home again.
  pool.ReturnAllObjectsToPool();
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(second->parent(), home);
  // Both are free here, and the search goes in order of creation. The pool grows only when no
  // object is free, so the count stays at 2.
  EXPECT_EQ(pool.GetObject(row, made), first) << "the first one free";
  EXPECT_EQ(pool.CreatedCount(), 2u);
}

TEST(ObjectPool, TheCanvasGroupModeHidesWithoutDeactivating) {
  cbntest::EngineWorld world;
  engine::Object* home = engine::Object::Create("Home");
  // Nothing is made up front, and mode 1 hides through the canvas group.
  ObjectPool pool(Swatch(), 0, home, 1);
  engine::Object* object = pool.GetObject();
  auto* group = object->GetComponent<engine::ui::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->alpha, 1);
  // A static call that is given no pool, so the owner has to be found from the object itself.
  ObjectPool::ReturnObjectToPool(object);
  // The object stays active while hidden. That is why interactable and blocksRaycasts must go off
  // with the alpha: otherwise an invisible object would still catch touches.
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->interactable);
  EXPECT_FALSE(group->blocksRaycasts);
}

TEST(ObjectPool, AStrangerIsNotTakenIn) {
  cbntest::EngineWorld world;
  cbntest::LogCapture log;
  engine::Object* stranger = engine::Object::Create("Stranger");
  ObjectPool::ReturnObjectToPool(stranger);
  EXPECT_TRUE(log.Contains("[ObjectPool] ReturnToPool:"));
  EXPECT_TRUE(log.Contains("Stranger does not belong to any pool."));
  // The refused object is left as it was, not hidden.
  EXPECT_TRUE(stranger->activeSelf());
}

}  // namespace
}  // namespace Plumwick::PictureColoring
