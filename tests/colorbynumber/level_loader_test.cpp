// Loading level geometry: the loader's steps and the loading queue with its limits.
#include <gtest/gtest.h>

#include "CbnFixtures.h"
#include "colorbynumber/levels/LoadManager.h"
#include "engine/core/Object.h"

using namespace cbntest;
using Plumwick::PictureColoring::LoadManager;
using LoadResult = LevelFileLoader::LoadResult;

namespace {
// Two 8 x 8 regions in opposite corners of a 16 x 16 image, both of colour 0.
std::vector<uint8_t> SmallLevel() { return LevelBuilder(16, 16).Color(10, 20, 30).Rect(0, 0, 0, 8, 8).Rect(0, 8, 8, 8, 8).Bytes(); }

// Polls Check until it gives something other than InProgress and keeps that answer through the
// assignment inside the predicate. If the wait runs out, the expectation fails and InProgress is
// returned.
LoadResult RunLoader(EngineWorld& world, LevelFileLoader& loader) {
  LoadResult result = LoadResult::InProgress;
  EXPECT_TRUE(world.RunUntil([&] { return (result = loader.Check()) != LoadResult::InProgress; }));
  return result;
}
}  // namespace

TEST(LevelFileLoaderTest, LoadsTheGeometryNamedByTheDescriptor) {
  EngineWorld world;
  auto level = world.AddLevel("kite", SmallLevel());
  LevelFileLoader loader;
  loader.Start(level);
  // Even a tiny file is not ready on the first Check: a load takes several steps, so callers have
  // to keep polling.
  EXPECT_EQ(loader.Check(), LoadResult::InProgress);
  EXPECT_EQ(RunLoader(world, loader), LoadResult::Complete);
  ASSERT_TRUE(level->LevelFileData());
  EXPECT_EQ(level->LevelFileData()->regions.size(), 2u);
}

TEST(LevelFileLoaderTest, AMissingGeometryAssetIsAnError) {
  EngineWorld world;
  LogCapture log;
  // Only a descriptor, with no geometry stored for it. Its text holds the id on the first line and
  // the geometry path on the second; the loader appends "_bytes" to that path, as the log line
  // below shows.
  auto level = EngineWorld::Level("ghost", "ghost\nlevels/ghost");
  LevelFileLoader loader;
  loader.Start(level);
  EXPECT_EQ(RunLoader(world, loader), LoadResult::Error);
  EXPECT_FALSE(level->LevelFileData());
  EXPECT_TRUE(log.Contains(
      "[LevelLoadManager] Error loading level btyes file from resources. Id: ghost, Resource path: levels/ghost_bytes"));
}

TEST(LevelFileLoaderTest, ATruncatedFileIsAnErrorAndAttachesNothing) {
  EngineWorld world;
  LogCapture log;
  auto bytes = SmallLevel();
  // Six bytes are the last index and half of the one before it. The header, the palette and the
  // first region are intact, so only the end of the second region is missing.
  bytes.resize(bytes.size() - 6);
  auto level = world.AddLevel("cut", bytes);
  LevelFileLoader loader;
  loader.Start(level);
  EXPECT_EQ(RunLoader(world, loader), LoadResult::Error);
  EXPECT_FALSE(level->LevelFileData());
  EXPECT_TRUE(log.Contains("[LevelLoadManager] Error loading level file with Id cut. Error message: Level file is truncated"));
}

TEST(LevelFileLoaderTest, RefusesAGeometryPathOutsideTheLevelAssets) {
  EngineWorld world;
  LogCapture log;
  // The file really exists where "levels/../secret" leads, and it is valid. The error can
  // therefore come only from the path check, not from a missing or broken asset.
  engine::Files::WriteAllBytes(world.assets.str() + "/secret_bytes", SmallLevel());
  auto level = EngineWorld::Level("sly", "sly\nlevels/../secret");
  LevelFileLoader loader;
  loader.Start(level);
  // The refusal is there on the first Check, with no frame run, unlike a missing asset, which
  // takes polling to show.
  EXPECT_EQ(loader.Check(), LoadResult::Error);
  EXPECT_FALSE(level->LevelFileData());
  EXPECT_TRUE(log.Contains("Refused a level geometry path outside the level assets. Id: sly"));
}

// A path needs the "levels/" prefix and at least one more part. No part may be empty, "." or "..",
// though dots inside a name such as "a.b" are fine.
TEST(LevelFileLoaderTest, LevelAssetPaths) {
  for (const char* good : {"levels/fox", "levels/animals/fox", "levels/a.b"})
    EXPECT_TRUE(LevelFileLoader::IsLevelAssetPath(good)) << good;
  // "levels/a/.." would still end up inside the folder, but is refused too: the rule goes by the
  // parts and does not resolve them. Backslashes are refused as well, since some platforms read
  // them as separators.
  for (const char* bad : {"", "levels/", "levels", "fox", "/levels/fox", "../levels/fox", "levels/../settings",
                          "levels/./fox", "levels//fox", "levels/a/..", "levels\\..\\x", "pictures/full_1"})
    EXPECT_FALSE(LevelFileLoader::IsLevelAssetPath(bad)) << bad;
}

class LoadManagerTest : public ::testing::Test {
 protected:
  struct Call {
    int request;
    // Kept for comparing identity only; it does not keep the level alive.
    LevelData* level;
    bool success;
  };

  // The number is the test's own tag for a request, not the id that LoadLevel returns. The
  // callback holds this, so it must not run after the fixture is gone.
  LoadManager::LoadComplete Recorder(int request) {
    return [this, request](const LevelDataPtr& level, bool success) { calls.push_back({request, level.get(), success}); };
  }
  LevelDataPtr FileLevel(const std::string& name) { return world.AddLevel(name, SmallLevel()); }
  // A level whose geometry is already there.
  LevelDataPtr LoadedLevel(const std::string& name) {
    auto level = EngineWorld::Level(name, name + "\nlevels/" + name);
    // Empty geometry is enough, because what counts as loaded is whether data is attached, not
    // what is in it.
    level->SetLevelFileData(std::make_shared<LevelFileData>());
    // 0 means there was nothing to load. The call is still needed, as it enters the level into the
    // manager's queue; the callback tagged -1 is not expected to run.
    EXPECT_EQ(loads->LoadLevel(level, Recorder(-1)), 0);
    return level;
  }
  int CallsFor(int request) const {
    int n = 0;
    for (const auto& c : calls) n += c.request == request;
    return n;
  }
  // Extra frames after an expected result give a late or repeated callback the chance to show up.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame();
  }

  // Must stay above loads: members are initialised in order of declaration, and the next one
  // creates an engine object in its initialiser.
  EngineWorld world;
  LoadManager* loads = engine::Object::Create("LoadManager")->AddComponent<LoadManager>();
  std::vector<Call> calls;
};

TEST_F(LoadManagerTest, TwoRequestsForOneLevelShareOneLoad) {
  auto level = FileLevel("kite");
  const int first = loads->LoadLevel(level, Recorder(1));
  const int second = loads->LoadLevel(level, Recorder(2));
  // Request ids start at 1, which leaves 0 free to mean "already loaded".
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(loads->ActiveLoadingOperationCount(), 1u);
  ASSERT_TRUE(world.RunUntil([&] { return calls.size() == 2; }));
  // Both callbacks have come by now; these frames would reveal a second call to either.
  Frames(3);
  EXPECT_EQ(CallsFor(1), 1);
  EXPECT_EQ(CallsFor(2), 1);
  for (const auto& c : calls) {
    EXPECT_EQ(c.level, level.get());
    EXPECT_TRUE(c.success);
  }
  EXPECT_TRUE(level->LevelFileData());
}

TEST_F(LoadManagerTest, ALoadedLevelAnswersZeroButBecomesTheMostRecent) {
  auto a = LoadedLevel("a");
  auto b = LoadedLevel("b");
  EXPECT_EQ(loads->LoadLevel(a, Recorder(9)), 0);
  Frames(3);
  EXPECT_EQ(CallsFor(9), 0);
  // The queue runs from least to most recently requested. It was a, b, and asking for a again
  // moved it to the back without a second entry.
  EXPECT_EQ(loads->LoadedLevelsQueue(), (std::vector<LevelDataPtr>{b, a}));
  EXPECT_EQ(loads->ActiveLoadingOperationCount(), 0u);
}

TEST_F(LoadManagerTest, TheFifthLoadWaitsForAFreeSlot) {
  for (int i = 0; i < 5; ++i) {
    loads->LoadLevel(FileLevel("level" + std::to_string(i)), Recorder(i));
    // The active count goes 1, 2, 3, 4 and stays at 4 for the fifth request, which waits in the
    // queue.
    EXPECT_EQ(loads->ActiveLoadingOperationCount(), std::min<size_t>(i + 1, 4));
  }
  EXPECT_EQ(loads->QueuedLoadingOperationCount(), 1u);
  // Stops at the first callback. By then the freed slot has already been filled: 4 - 1 + 1 = 4
  // active and none queued.
  ASSERT_TRUE(world.RunUntil([&] { return !calls.empty(); }));
  EXPECT_EQ(loads->ActiveLoadingOperationCount(), 4u);
  EXPECT_EQ(loads->QueuedLoadingOperationCount(), 0u);
  ASSERT_TRUE(world.RunUntil([&] { return calls.size() == 5; }));
  EXPECT_EQ(loads->ActiveLoadingOperationCount(), 0u);
}

TEST_F(LoadManagerTest, AtMostOneLoadFinishesPerFrame) {
  for (int i = 0; i < 4; ++i) loads->LoadLevel(FileLevel("level" + std::to_string(i)), Recorder(i));
  // The number of callbacks seen at the previous check. All four loads run at the same time, so
  // more than one may be ready in a frame, yet the count may rise by one at a time only.
  size_t before = 0;
  ASSERT_TRUE(world.RunUntil([&] {
    EXPECT_LE(calls.size(), before + 1);
    before = calls.size();
    return calls.size() == 4;
  }));
}

TEST_F(LoadManagerTest, TheLimitDropsTheLeastRecentlyRequestedLevel) {
  std::vector<LevelDataPtr> levels;
  // 25 loaded levels fill the default limit exactly; the next request has to push one out.
  for (int i = 0; i < 25; ++i) levels.push_back(LoadedLevel("l" + std::to_string(i)));
  auto newest = FileLevel("newest");
  loads->LoadLevel(newest, Recorder(1));
  EXPECT_FALSE(levels[0]->LevelFileData());
  for (int i = 1; i < 25; ++i) EXPECT_TRUE(levels[i]->LevelFileData()) << i;
  // A level that is still loading already takes a place: 25 - 1 + 1 = 25.
  EXPECT_EQ(loads->LoadedLevelsQueue().size(), 25u);
  EXPECT_EQ(loads->LoadedLevelsQueue().back(), newest);
}

TEST_F(LoadManagerTest, TheLimitKeepsALevelThatIsLoading) {
  auto loading = FileLevel("loading");
  loads->LoadLevel(loading, Recorder(1));
  std::vector<LevelDataPtr> levels;
  // With the one still loading this makes 25, so the next request goes over the limit while the
  // oldest entry is the one that cannot be dropped.
  for (int i = 0; i < 24; ++i) levels.push_back(LoadedLevel("l" + std::to_string(i)));
  loads->LoadLevel(FileLevel("newest"), Recorder(2));
  // One over the limit of 25: the loading level is kept, and no loaded one is dropped in its
  // place.
  EXPECT_EQ(loads->LoadedLevelsQueue().size(), 26u);
  EXPECT_EQ(loads->LoadedLevelsQueue().front(), loading);
  for (const auto& level : levels) EXPECT_TRUE(level->LevelFileData());
  ASSERT_TRUE(world.RunUntil([&] { return calls.size() == 2; }));
  EXPECT_TRUE(loading->LevelFileData());
}

TEST_F(LoadManagerTest, CancellingOneOfTwoRequestsKeepsTheLoadForTheOther) {
  auto level = FileLevel("kite");
  const int first = loads->LoadLevel(level, Recorder(1));
  loads->LoadLevel(level, Recorder(2));
  // Takes the level's id together with the request id that LoadLevel returned, so the other
  // request for the same level stays.
  loads->Cancel("kite", first);
  EXPECT_EQ(loads->ActiveLoadingOperationCount(), 1u);
  ASSERT_TRUE(world.RunUntil([&] { return CallsFor(2) == 1; }));
  Frames(3);
  EXPECT_EQ(CallsFor(1), 0);
}

TEST_F(LoadManagerTest, CancellingTheLastRequestStopsTheLoad) {
  auto level = FileLevel("kite");
  const int only = loads->LoadLevel(level, Recorder(1));
  Frames(2);  // the file is read and its worker started, but not yet collected
  loads->Cancel("kite", only);
  EXPECT_EQ(loads->ActiveLoadingOperationCount(), 0u);
  // Time enough for the worker to finish, in case its result were still picked up after the
  // cancel.
  Frames(20);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(level->LevelFileData());
  // Cancelling does not take the level out of the recency queue, so an entry there is no proof
  // that geometry is attached.
  EXPECT_EQ(loads->LoadedLevelsQueue(), (std::vector<LevelDataPtr>{level}));
}

TEST_F(LoadManagerTest, CancellingWithMinusOneDropsEveryRequest) {
  auto level = FileLevel("kite");
  loads->LoadLevel(level, Recorder(1));
  loads->LoadLevel(level, Recorder(2));
  // As a request id, -1 stands for all requests of the level.
  loads->Cancel("kite", -1);
  EXPECT_EQ(loads->ActiveLoadingOperationCount(), 0u);
  Frames(20);
  EXPECT_TRUE(calls.empty());
  loads->Cancel("kite", -1);  // nothing pending: nothing happens
  loads->Cancel("unknown", 5);
}

TEST_F(LoadManagerTest, ACancelledActiveLoadHandsItsSlotToTheNextQueuedOne) {
  for (int i = 0; i < 5; ++i) loads->LoadLevel(FileLevel("level" + std::to_string(i)), Recorder(i));
  loads->Cancel("level1", -1);
  // Checked without running a frame: Cancel itself starts the waiting load, giving 4 - 1 + 1 = 4
  // active.
  EXPECT_EQ(loads->ActiveLoadingOperationCount(), 4u);
  EXPECT_EQ(loads->QueuedLoadingOperationCount(), 0u);
  // Levels 0, 2, 3 and 4 answer; the cancelled one does not.
  ASSERT_TRUE(world.RunUntil([&] { return calls.size() == 4; }));
  EXPECT_EQ(CallsFor(1), 0);
}

TEST_F(LoadManagerTest, AFailedLoadReportsFailureAndCanBeRequestedAgain) {
  LogCapture log;
  auto level = EngineWorld::Level("ghost", "ghost\nlevels/ghost");
  loads->LoadLevel(level, [&](const LevelDataPtr& l, bool success) {
    calls.push_back({1, l.get(), success});
    // The size check limits this to one retry. Asking again here only works if the failed load is
    // no longer pending when its callback runs; otherwise the new request would join a load that
    // has already ended.
    if (calls.size() == 1) loads->LoadLevel(l, Recorder(2));  // a retry from inside the callback
  });
  ASSERT_TRUE(world.RunUntil([&] { return calls.size() == 2; }));
  EXPECT_FALSE(calls[0].success);
  EXPECT_FALSE(calls[1].success);
  // Two log lines show that the retry really tried the asset again and did not reuse the first
  // failure.
  EXPECT_EQ(log.Count("Error loading level btyes file from resources. Id: ghost"), 2);
  EXPECT_FALSE(level->LevelFileData());
  // The level has one entry in the queue despite two requests, and it stays there although both
  // failed.
  EXPECT_EQ(loads->LoadedLevelsQueue(), (std::vector<LevelDataPtr>{level}));
}

TEST_F(LoadManagerTest, LowMemoryLowersTheLimitAndUnloadsTheOldestLevels) {
  LogCapture log;
  std::vector<LevelDataPtr> levels;
  for (int i = 0; i < 10; ++i) levels.push_back(LoadedLevel("l" + std::to_string(i)));
  world.engine.SendLowMemory();
  EXPECT_EQ(loads->maxLoadedLevels, 8);
  EXPECT_TRUE(log.Contains("Low memory, setting maxLoadedLevels to 8 (Num loaded levels == 10)"));
  // One fewer than the new limit, which leaves room for the next level: 10 loaded, limit 8, so 3
  // are unloaded and 7 stay.
  EXPECT_EQ(loads->LoadedLevelsQueue().size(), 7u);
  // The queue's front goes first, so l0, l1 and l2 lose their geometry and l3 to l9 keep it.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(static_cast<bool>(levels[i]->LevelFileData()), i >= 3) << i;
}

TEST_F(LoadManagerTest, LowMemoryWithOneLevelUnloadsIt) {
  LogCapture log;
  auto level = LoadedLevel("only");
  world.engine.SendLowMemory();
  // The limit stops at 1 and does not reach 0. The same rule of one fewer than the limit then
  // leaves no level loaded.
  EXPECT_EQ(loads->maxLoadedLevels, 1);
  EXPECT_TRUE(log.Contains("Low memory, setting maxLoadedLevels to 1 (Num loaded levels == 1)"));
  EXPECT_FALSE(level->LevelFileData());
  EXPECT_TRUE(loads->LoadedLevelsQueue().empty());
}
