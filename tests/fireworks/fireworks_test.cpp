#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/CoinManager.h"
#include "common/Line.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "fireworks/FireworkRocket.h"
#include "fireworks/FireworksManager.h"
#include "support/AppHarness.h"

namespace Plumwick {
namespace {

class FireworksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<testsupport::AppHarness>(testsupport::HarnessOptions{.scene = "FireWorks"});
    app->Seconds(0.6f);
    ASSERT_EQ(app->SceneName(), "FireWorks");
    manager = FireworksManager::instance.get();
    ASSERT_TRUE(manager);
  }

  void Coins(int count) {
    CoinManager::SetCoinCount(count);
    if (CoinManager::instance) CoinManager::instance->UpdateCoins();
  }

  // A line of `count` points a finger could not draw so exactly, launched at once.
  void Launch(int count) {
    engine::Object* object = engine::Object::Instantiate(manager->LinePrefab, manager->gameObject());
    Line* line = object->GetComponent<Line>();
    line->points.emplace();
    for (int i = 0; i < count; ++i) line->points->push_back({0, -2 + 0.5f * i, 0});
    object->GetComponent<FireworkRocket>()->FireWorksSetting(manager->Speed, engine::Color{1, 0, 0, 1});
  }

  int Bursts() const {
    int count = 0;
    for (int i = 0; i < manager->gameObject()->childCount(); ++i) {
      const std::string& name = manager->gameObject()->GetChild(i)->name;
      count += name == "Peony" || name == "Willow" || name == "Ring";
    }
    return count;
  }

  int Lines() const {
    int count = 0;
    for (int i = 0; i < manager->gameObject()->childCount(); ++i)
      count += manager->gameObject()->GetChild(i)->GetComponent<Line>() != nullptr;
    return count;
  }

  std::unique_ptr<testsupport::AppHarness> app;
  FireworksManager* manager = nullptr;
};

TEST_F(FireworksTest, OddLinesBurstOnceAndEvenLinesTwice) {
  for (auto [points, bursts] : std::vector<std::pair<int, int>>{{5, 1}, {6, 2}, {2, 2}, {1, 1}}) {
    Launch(points);
    app->Seconds(0.4f);
    EXPECT_EQ(Bursts(), bursts) << points << " points";
    EXPECT_EQ(Lines(), 0) << "the show of " << points << " points has ended";
    app->Seconds(2.5f);  // the bursts fade away
  }
}

// Coins are paid when a show ends, but a new line counts the shows still in flight: with 15
// coins the second line never starts, and the wallet ends at 5, never below zero.
TEST_F(FireworksTest, TheWalletNeverGoesBelowZero) {
  Coins(15);
  manager->Speed = 0.5f;  // a long show, still in flight at the second press
  app->Drag(100, 700, 300, 300, 0.3f);
  app->Frames(2);
  ASSERT_EQ(manager->ShowsInFlight(), 1);
  app->Drag(300, 700, 450, 300, 0.3f);
  app->Frames(2);
  EXPECT_EQ(manager->ShowsInFlight(), 1) << "no second line";
  ASSERT_TRUE(manager->GogetSomeCoins);
  EXPECT_TRUE(manager->GogetSomeCoins->activeInHierarchy()) << "the not-enough-coins panel";
  app->Seconds(12);
  EXPECT_EQ(manager->ShowsInFlight(), 0);
  EXPECT_EQ(CoinManager::CoinCount(), 5);
}

TEST_F(FireworksTest, PauseClearsEveryShowAndTakesNoCoins) {
  Coins(100);
  manager->Speed = 0.5f;
  app->Drag(100, 700, 300, 300, 0.3f);
  app->Drag(300, 700, 450, 300, 0.3f);
  Launch(6);
  app->Seconds(1.2f);
  ASSERT_GE(Bursts() + Lines(), 3);
  app->engine().SendApplicationPause(true);
  app->Frames(2);
  EXPECT_EQ(Bursts() + Lines(), 0);
  app->Seconds(5);
  EXPECT_EQ(CoinManager::CoinCount(), 100);
}

// Leaving the drawing surface (here, the window) and coming back continues the same line from
// the re-entry point, with no points across the gap.
// Quick lines: the last move and the lift in one frame, or the whole line before a frame ran.
// Each launches the whole line, from where the finger came down to where it lifted.
TEST_F(FireworksTest, AQuickLineRunsFromWhereTheFingerCameDownToWhereItLifted) {
  Coins(100);
  manager->Speed = 1;  // the rocket stays at the line's start while it is looked at
  struct Quick {
    const char* name;
    float y;
    bool flick;
  };
  for (const Quick& quick : {Quick{"a lift with the last move", 300, false}, Quick{"a flick within one frame", 600, true}}) {
    SCOPED_TRACE(quick.name);
    if (quick.flick) {
      app->Flick(100, quick.y, 440, quick.y);
    } else {
      app->Press(100, quick.y);
      app->Release(440, quick.y);
    }
    app->Frames(3);
    Line* line = nullptr;
    for (int i = manager->gameObject()->childCount() - 1; i >= 0 && !line; --i)
      line = manager->gameObject()->GetChild(i)->GetComponent<Line>();
    ASSERT_TRUE(line && line->points);
    ASSERT_FALSE(line->points->empty());
    const engine::Vec3 start = manager->Maincam->WorldToScreenPoint(line->points->front());
    const engine::Vec3 end = manager->Maincam->WorldToScreenPoint(line->points->back());
    EXPECT_LT(start.x, 110) << "it starts where the finger came down";
    EXPECT_NEAR(end.x, 440, 6) << "it ends where the finger lifted";
  }
}

TEST_F(FireworksTest, ReEnteringTheSurfaceLeavesAGapInTheLine) {
  manager->Speed = 1;
  app->Press(100, 500);
  app->Move(150, 500);
  app->Move(-80, 500);
  app->Move(-80, 800);
  app->Move(400, 800);
  app->Move(450, 800);
  Line* line = manager->CurrentLine.get();
  ASSERT_TRUE(line && line->points);
  const std::vector<engine::Vec3> points = *line->points;
  app->Release(450, 800);
  size_t jumps = 0;
  for (size_t i = 1; i < points.size(); ++i)
    jumps += engine::Vec2::Distance(points[i - 1].xy(), points[i].xy()) > 1.f ? 1 : 0;
  EXPECT_EQ(jumps, 1u) << "one gap, from the exit to the re-entry";
  for (const engine::Vec3& p : points) EXPECT_GT(p.x, -2.4f) << "nothing recorded off the surface";
}

// The night sky covers a turned window to its edges, as it covers one opened that way.
TEST_F(FireworksTest, TheSkyCoversATurnedWindow) {
  app->Resize(1280, 720);
  app->Frames(2);
  const engine::Color32 middle = app->ScreenPixel(640, 300), side = app->ScreenPixel(60, 300);
  EXPECT_NEAR(side.r, middle.r, 2);
  EXPECT_NEAR(side.g, middle.g, 2);
  EXPECT_NEAR(side.b, middle.b, 2);
}

// A window turned from portrait to landscape is drawn on to its new edges, the line where
// the finger went.
TEST_F(FireworksTest, ATurnedWindowIsDrawnOnToItsEdges) {
  manager->Speed = 1;
  app->Resize(1280, 720);
  app->Frames(2);
  app->Press(1150, 600);
  app->Move(1180, 400);
  app->Move(1200, 200);
  Line* line = manager->CurrentLine.get();
  ASSERT_TRUE(line && line->points) << "no line on the new part of the window";
  const engine::Vec3 end = line->points->back();
  app->Release(1200, 200);
  const float depth = -manager->Maincam->gameObject()->position().z;
  const engine::Vec3 under = manager->Maincam->ScreenToWorldPoint({1200, 720 - 200, depth});
  EXPECT_NEAR(end.x, under.x, 0.1f);
  EXPECT_NEAR(end.y, under.y, 0.1f);
}

}  // namespace
}  // namespace Plumwick
