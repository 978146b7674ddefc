// The typed event bus: declared types, the early-event queue and safe delivery.
#include <gtest/gtest.h>

#include "CbnFixtures.h"
#include "colorbynumber/framework/EventDispatcher.h"
#include "colorbynumber/game/GameEventManager.h"
#include "engine/core/Object.h"

using namespace cbntest;
using Plumwick::EventDispatcher;
using Plumwick::ObjectList;
using Plumwick::PictureColoring::GameEventManager;

namespace {
// Drives the typed event bus with a small table of declared events and checks which sends reach a
// handler, in what order and when. The fixture records each delivery as the event id and its
// number of data items. Those tests call StartUpdateLoop by hand, because a handled event sent
// before it waits in a queue. The parameterised cases send data that does not fit the declaration
// and expect a log line in place of a delivery. The last test runs the bus as a component in an
// engine world, where frames start the delivery.
struct Shape {
  virtual ~Shape() = default;
};
struct Circle : Shape {};

// Each id maps to the exact types of its data items, in order: "Moved" needs an int and then a
// string, while "Tick" must come with no data.
EventDispatcher Bus() {
  return EventDispatcher({{"Moved", {typeid(int), typeid(std::string)}},
                          {"Drawn", {typeid(Shape*)}},
                          {"Tick", {}}});
}
}  // namespace

class EventDispatcherTest : public ::testing::Test {
 protected:
  int Listen(const std::string& id, const engine::Trackable* owner = nullptr) {
    return bus.RegisterEventHandler(
        id, [this](const std::string& eventId, const ObjectList& data) { received.push_back({eventId, data.size()}); },
        owner);
  }
  EventDispatcher bus = Bus();
  std::vector<std::pair<std::string, size_t>> received;
};

TEST_F(EventDispatcherTest, EventsSentBeforeTheFirstFrameArriveOnceAfterIt) {
  Listen("Tick");
  bus.SendEvent("Tick", {});
  bus.SendEvent("Moved", {3, std::string("up")});
  EXPECT_TRUE(received.empty());
  Listen("Moved");
  // Only "Tick" had a handler when it was sent, so it alone is waiting here, even though "Moved"
  // has gained one since.
  bus.StartUpdateLoop();
  // "Moved" had no handler when it was sent: it was dropped, not queued.
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].first, "Tick");
  // A second start must find the queue empty; otherwise the same "Tick" would arrive twice.
  bus.StartUpdateLoop();
  EXPECT_EQ(received.size(), 1u);
  // Once the loop has started, delivery happens inside SendEvent: the count rises from 1 to 2 with
  // no further StartUpdateLoop.
  bus.SendEvent("Moved", {3, std::string("up")});
  EXPECT_EQ(received.size(), 2u);
}

TEST_F(EventDispatcherTest, HandlersRunInRegistrationOrder) {
  std::string order;
  bus.RegisterEventHandler("Tick", [&](const std::string&, const ObjectList&) { order += "a"; });
  bus.RegisterEventHandler("Tick", [&](const std::string&, const ObjectList&) { order += "b"; });
  bus.StartUpdateLoop();
  bus.SendEvent("Tick", {});
  EXPECT_EQ(order, "ab");
}

struct BadSend {
  const char* name;
  const char* eventId;
  ObjectList data;
  const char* log;
};

class EventTypeChecks : public ::testing::TestWithParam<BadSend> {};

TEST_P(EventTypeChecks, AreLoggedAndNotDelivered) {
  const BadSend& bad = GetParam();
  LogCapture log;
  EventDispatcher bus = Bus();
  int delivered = 0;
  // The loop runs before the send, so a count of zero means the event was refused and not merely
  // still queued.
  bus.StartUpdateLoop();
  // The handler is registered even for the undeclared "Jumped", so a missing handler cannot be
  // what keeps the count at zero.
  bus.RegisterEventHandler(bad.eventId, [&](const std::string&, const ObjectList&) { ++delivered; });
  bus.SendEvent(bad.eventId, bad.data);
  EXPECT_EQ(delivered, 0);
  EXPECT_TRUE(log.Contains(std::string(bad.log) + bad.eventId)) << bad.log;
}

// "Drawn" declares Shape*, but std::any stores the static type Circle*, and the typeids of the two
// pointers differ despite the inheritance.
Circle g_circle;

INSTANTIATE_TEST_SUITE_P(
    Sends, EventTypeChecks,
    ::testing::Values(
        BadSend{"UndeclaredId", "Jumped", {}, "[EventManager] Event Id does not exists in the data types dictionary, eventId: "},
        BadSend{"TooFewItems", "Moved", {3}, "[EventManager] Number of data items does not match number of types the event is expecting, eventId: "},
        BadSend{"TooManyItems", "Tick", {1}, "[EventManager] Number of data items does not match number of types the event is expecting, eventId: "},
        BadSend{"WrongType", "Moved", {3L, std::string("up")}, "[EventManager] Mismatched data type for event, eventId: "},
        BadSend{"SubclassDoesNotMatch", "Drawn", {static_cast<Circle*>(&g_circle)}, "[EventManager] Mismatched data type for event, eventId: "}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(EventDispatcherTest, AHandlerMayUnregisterItselfAndOthersWhileAnEventIsDelivered) {
  bus.StartUpdateLoop();
  int second = 0, third = 0;
  int secondId = 0, firstId = 0;
  // The lambda captures both ids by reference because neither is known yet; by the time "Tick" is
  // sent they hold the returned values.
  firstId = bus.RegisterEventHandler("Tick", [&](const std::string&, const ObjectList&) {
    bus.UnRegisterEventHandler("Tick", firstId);
    bus.UnRegisterEventHandler("Tick", secondId);
    // A handler added during a delivery must wait for the next send. The first handler is gone by
    // then, so this line runs once in all and the second send brings third to exactly 1.
    bus.RegisterEventHandler("Tick", [&](const std::string&, const ObjectList&) { ++third; });
  });
  secondId = bus.RegisterEventHandler("Tick", [&](const std::string&, const ObjectList&) { ++second; });
  bus.SendEvent("Tick", {});
  EXPECT_EQ(second, 0);
  EXPECT_EQ(third, 0);
  bus.SendEvent("Tick", {});
  EXPECT_EQ(third, 1);
}

TEST(GameEventManagerTest, DeliversAfterTheFirstFrameAndDropsHandlersOfDestroyedOwners) {
  EngineWorld world;
  auto* events = engine::Object::Create("Events")->AddComponent<GameEventManager>();
  auto* listener = engine::Object::Create("Listener");
  auto level = EngineWorld::Level("x", "x\nlevels/x");
  std::vector<std::string> got;
  events->RegisterEventHandler(
      GameEventManager::LevelPlayed,
      [&](const std::string& id, const ObjectList& data) {
        got.push_back(id + ":" + std::any_cast<LevelDataPtr>(data[0])->Id());
      },
      listener);
  // This handler has no owner, so it must outlive the destruction of the listener below.
  events->RegisterEventHandler(GameEventManager::LevelLoadFinished, [&](const std::string& id, const ObjectList& data) {
    got.push_back(id + ":" + (std::any_cast<bool>(data[0]) ? "true" : "false"));
  });
  events->SendEvent(GameEventManager::LevelPlayed, {level});
  EXPECT_TRUE(got.empty());
  world.Frame();
  // The extra frame shows that the queued LevelPlayed is not delivered again.
  world.Frame();
  EXPECT_EQ(got, (std::vector<std::string>{"LevelPlayed:x"}));
  // The owner's handler goes with it: of the two sends that follow, only LevelLoadFinished adds an
  // entry.
  engine::Object::Destroy(listener);
  world.Frame();
  events->SendEvent(GameEventManager::LevelPlayed, {level});
  events->SendEvent(GameEventManager::LevelLoadFinished, {true});
  EXPECT_EQ(got, (std::vector<std::string>{"LevelPlayed:x", "LevelLoadFinished:true"}));
}
