// The level-wide mesh lists: each region keeps viewing its own mesh while the lists grow and
// when the level is moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "CbnFixtures.h"

using namespace cbntest;
using engine::Vec2;

namespace {
// Region k: k + 1 points (k, 0), (k, 1), ... and the indices k, k + 1, ... of the same count.
void AddNumberedRegion(LevelFileData& level, int k) {
  std::vector<Vec2> points;
  std::vector<int32_t> triangles;
  for (int i = 0; i <= k; ++i) {
    points.emplace_back(float(k), float(i));
    triangles.push_back(k + i);
  }
  Region region;
  region.id = k;
  level.AddRegion(region, points, triangles);
}

void ExpectNumberedRegions(const LevelFileData& level) {
  for (const Region& region : level.regions) {
    const int k = region.id;
    if (k > 0) {  // back to back in the same lists: a view left in a list that moved shows here
      const Region& previous = level.regions[k - 1];
      EXPECT_EQ(region.points.data(), previous.points.data() + previous.points.size()) << "region " << k;
      EXPECT_EQ(region.triangles.data(), previous.triangles.data() + previous.triangles.size()) << "region " << k;
    }
    ASSERT_EQ(region.points.size(), size_t(k + 1)) << "region " << k;
    ASSERT_EQ(region.triangles.size(), size_t(k + 1)) << "region " << k;
    for (int i = 0; i <= k; ++i) {
      EXPECT_EQ(region.points[i], Vec2(float(k), float(i))) << "region " << k;
      EXPECT_EQ(region.triangles[i], k + i) << "region " << k;
    }
  }
}
}  // namespace

TEST(LevelFileMeshes, RegionsKeepTheirMeshesWhileTheListsGrow) {
  LevelFileData level;
  for (int k = 0; k < 40; ++k) AddNumberedRegion(level, k);  // the lists move many times
  ExpectNumberedRegions(level);
  level.ReserveMeshes(100000, 100000);  // and once more, at a reservation
  ExpectNumberedRegions(level);
  AddNumberedRegion(level, 40);
  ExpectNumberedRegions(level);
}

TEST(LevelFileMeshes, AMovedLevelKeepsItsMeshes) {
  LevelFileData level;
  for (int k = 0; k < 5; ++k) AddNumberedRegion(level, k);
  LevelFileData moved(std::move(level));
  ExpectNumberedRegions(moved);
  LevelFileData assigned;
  AddNumberedRegion(assigned, 0);
  assigned = std::move(moved);
  ASSERT_EQ(assigned.regions.size(), 5u);
  ExpectNumberedRegions(assigned);
}

TEST(LevelFileMeshes, TheRoomOfARegionIsWhatItViews) {
  LevelFileData level;
  AddNumberedRegion(level, 2);
  Region region;
  region.id = 1;
  const auto room = level.AddRegion(region, 3, 6);
  ASSERT_EQ(room.points.size(), 3u);
  ASSERT_EQ(room.triangles.size(), 6u);
  std::ranges::uninitialized_fill(room.triangles, 2);
  std::ranges::uninitialized_fill(room.points, Vec2(7, 8));
  EXPECT_EQ(level.regions[1].points.data(), room.points.data());
  EXPECT_EQ(level.regions[1].points[2], Vec2(7, 8));
  EXPECT_TRUE(std::ranges::all_of(level.regions[1].triangles, [](int32_t i) { return i == 2; }));
  EXPECT_EQ(level.regions[0].triangles[0], 2);  // the first region is untouched
}
