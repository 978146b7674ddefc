// Single-instance components: the first one wins, the scene is searched, destruction forgets.
#include <gtest/gtest.h>

#include "CbnFixtures.h"
#include "colorbynumber/framework/SingletonComponent.h"
#include "engine/core/Object.h"

using namespace cbntest;

namespace {
// Counts the OnInitialize calls, so the tests can tell an accepted instance from a refused one.
class Counter : public Plumwick::SingletonComponent<Counter> {
 public:
  int initializations = 0;

 protected:
  void OnInitialize() override { ++initializations; }
};
}  // namespace

// The refused component still exists on its object, but it is never initialized and Instance keeps
// returning the first.
TEST(SingletonComponentTest, TheFirstInstanceStaysAndASecondIsRefused) {
  EngineWorld world;
  LogCapture log;
  auto* first = engine::Object::Create("A")->AddComponent<Counter>();
  auto* second = engine::Object::Create("B")->AddComponent<Counter>();
  EXPECT_EQ(Counter::Instance(), first);
  EXPECT_EQ(first->initializations, 1);
  EXPECT_EQ(second->initializations, 0);
  EXPECT_TRUE(log.Contains("[SingletonComponent] Instance already set for type (anonymous namespace)::Counter"));
}

TEST(SingletonComponentTest, InstanceFindsAComponentWhoseAwakeHasNotRun) {
  EngineWorld world;
  Counter* counter = nullptr;
  {
    engine::Engine::ConstructionScope scope;
    counter = engine::Object::Create("A")->AddComponent<Counter>();
    // Exists only reports what is already known, while Instance searches the scene and remembers
    // what it finds. Asking in the other order would hide that difference.
    EXPECT_FALSE(Counter::Exists());
    EXPECT_EQ(Counter::Instance(), counter);
    EXPECT_TRUE(Counter::Exists());
  }
  // Awake has run by now, after the scope closed, on an instance that Instance had already found.
  // It must not initialize it a second time.
  EXPECT_EQ(counter->initializations, 1);
}

TEST(SingletonComponentTest, ADestroyedInstanceIsForgottenAndAMissingOneIsLogged) {
  EngineWorld world;
  LogCapture log;
  auto* object = engine::Object::Create("A");
  object->AddComponent<Counter>();
  engine::Object::Destroy(object);
  // The destroyed component is gone only after a frame, so the checks wait for it.
  world.Frame();
  EXPECT_FALSE(Counter::Exists());
  EXPECT_EQ(Counter::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("[SingletonComponent] Returning null instance for component of type (anonymous namespace)::Counter."));
  // A failed lookup leaves nothing behind: the next component created is accepted as the instance.
  auto* next = engine::Object::Create("B")->AddComponent<Counter>();
  EXPECT_EQ(Counter::Instance(), next);
}
