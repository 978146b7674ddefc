// The built levels: the catalog, and every level's geometry as the game will read it. The
// region rules are those of the level tool, held here on what it wrote: a child of 3 taps
// each region at the fitted zoom, so none is small, and the youngest start with a few big ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "CbnFixtures.h"
#include "colorbynumber/game/LevelCatalog.h"
#include "engine/io/Resources.h"

using namespace cbntest;
using Plumwick::PictureColoring::CategoryData;
using Plumwick::PictureColoring::LevelCatalog;

// Checks the real level assets and not made-up ones: SetUp loads the catalog and gathers each
// level once, however many categories list it. One test looks at the catalog's sizes, prices and
// ids, and the other parses every level's bytes and checks that its regions can be numbered and
// tapped. Both walk the list of distinct levels, so the limits count levels and not catalog
// entries.
class LevelContent : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AppPaths::SetAssetsFolder(testsupport::AssetsDir().string());
    categories = LevelCatalog::Load();
    for (const auto& category : categories)
      for (const auto& level : category.levels)
        if (seen.insert(level.get()).second) levels.push_back(level);
  }
  std::vector<CategoryData> categories;
  std::vector<LevelDataPtr> levels;
  std::set<LevelData*> seen;
};

// The level's geometry as the game parses it, or nothing (with a failure) when it does not.
std::unique_ptr<LevelFileData> ParseLevel(const LevelDataPtr& level) {
  auto bytes = engine::Resources::LoadBytes(level->ResourcesPath() + "_bytes");
  if (!bytes) {
    ADD_FAILURE() << level->Id() << ": no geometry";
    return nullptr;
  }
  auto worker = Parse(std::move(*bytes));
  if (!worker->data) ADD_FAILURE() << level->Id() << ": " << worker->error;
  return worker->data ? std::make_unique<LevelFileData>(std::move(*worker->data)) : nullptr;
}

// An area given for a level 1024 pixels wide, for a level of this width.
double Scaled(double areaAt1024, int width) { return areaAt1024 * std::pow(width / 1024.0, 2); }

struct RegionFacts {
  int colourable = 0;
  double smallest = 0;
};

RegionFacts FactsOf(const LevelFileData& file) {
  RegionFacts facts;
  for (const Region& region : file.regions) {
    if (region.colorIndex < 0) continue;
    const double area = region.Area();
    facts.smallest = facts.colourable++ == 0 ? area : std::min(facts.smallest, area);
  }
  return facts;
}

TEST_F(LevelContent, TheCatalogHoldsEnoughLevelsWithRewardsAndLocks) {
  LogCapture log;
  LevelCatalog::Load();
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  EXPECT_GE(categories.size(), 6u);
  EXPECT_GE(levels.size(), 48u);
  int locked = 0;
  std::set<std::string> ids;
  for (const auto& level : levels) {
    EXPECT_GE(level->coinsToAward, 1) << level->Id();
    if (level->locked) {
      ++locked;
      EXPECT_GT(level->coinsToUnlock, 0) << level->Id();
    }
    EXPECT_TRUE(ids.insert(level->Id()).second) << "duplicate id " << level->Id();
    EXPECT_TRUE(LevelFileLoader::IsLevelAssetPath(level->ResourcesPath())) << level->ResourcesPath();
  }
  EXPECT_GE(locked, 4);
  EXPECT_LT(locked, static_cast<int>(levels.size()) / 2);
  size_t listed = 0;
  for (const auto& category : categories) {
    EXPECT_FALSE(category.displayName.empty());
    EXPECT_GE(category.levels.size(), 6u) << category.displayName;
    listed += category.levels.size();
  }
  EXPECT_EQ(listed, levels.size()) << "a level in two categories shows twice in \"All\" and in My Works";
}

// The easiest category comes first, so that it is the first tab after "All" and "All" opens on
// its levels: few regions, each big enough for a small finger, all of them free.
TEST_F(LevelContent, FirstStepsComesFirstWithAFewBigRegionsPerLevel) {
  ASSERT_FALSE(categories.empty());
  const CategoryData& first = categories.front();
  EXPECT_EQ(first.displayName, "First Steps");
  EXPECT_GE(first.levels.size(), 12u);
  for (const auto& level : first.levels) {
    SCOPED_TRACE(level->Id());
    EXPECT_FALSE(level->locked);
    const auto file = ParseLevel(level);
    if (!file) continue;
    const RegionFacts facts = FactsOf(*file);
    EXPECT_GE(facts.colourable, 6);
    EXPECT_LE(facts.colourable, 25);
    EXPECT_GE(facts.smallest, Scaled(1800, file->imageWidth)) << "a disc about 32 screen pixels across on a phone";
  }
}

// No region to colour under a disc 12 level pixels across or narrower than 6 at its widest
// (its number's distance from the lines, twice), and each category asks for more
// regions than the one before it (by its middle level), so the tabs go from easy to hard.
TEST_F(LevelContent, RegionsAreTappableAndCategoriesGrowInRegionCount) {
  std::map<LevelData*, RegionFacts> facts;
  for (const auto& level : levels) {
    SCOPED_TRACE(level->Id());
    const auto file = ParseLevel(level);
    if (!file) continue;
    facts[level.get()] = FactsOf(*file);
    EXPECT_GE(facts[level.get()].smallest, Scaled(113, file->imageWidth));
    for (const Region& region : file->regions) {
      if (region.colorIndex < 0) continue;
      EXPECT_GE(2 * region.numberSize, 6 * file->imageWidth / 1024) << "region " << region.id << " is a sliver";
    }
  }
  int previous = 0;
  for (const auto& category : categories) {
    std::vector<int> counts;
    for (const auto& level : category.levels) counts.push_back(facts[level.get()].colourable);
    std::sort(counts.begin(), counts.end());
    const int middle = counts.empty() ? 0 : counts[counts.size() / 2];
    EXPECT_GE(middle, previous) << category.displayName << " is easier than the category before it";
    previous = middle;
  }
}

TEST_F(LevelContent, EveryLevelParsesIntoTappableNumberedRegions) {
  size_t mostRegions = 0;
  for (const auto& level : levels) {
    SCOPED_TRACE(level->Id());
    const auto parsed = ParseLevel(level);
    if (!parsed) continue;
    const LevelFileData& file = *parsed;
    EXPECT_GE(file.imageWidth, 512);
    EXPECT_GE(file.imageHeight, 512);
    EXPECT_GE(file.colors.size(), 4u);
    EXPECT_LE(file.colors.size(), 16u);
    EXPECT_EQ(file.colorableRegionCount, FactsOf(file).colourable);
    mostRegions = std::max(mostRegions, file.regions.size());
    std::set<int32_t> usedColors;
    for (const Region& region : file.regions) {
      ASSERT_LT(region.colorIndex, static_cast<int32_t>(file.colors.size()));
      if (region.colorIndex >= 0) usedColors.insert(region.colorIndex);
      EXPECT_GE(region.numberSize, 1);
      EXPECT_TRUE(region.ContainsPixel(region.numberX, region.numberY)) << "region " << region.id;
      EXPECT_GE(region.bounds.minX, 0);
      EXPECT_GE(region.bounds.minY, 0);
      EXPECT_LT(region.bounds.maxX, file.imageWidth);
      EXPECT_LT(region.bounds.maxY, file.imageHeight);
    }
    EXPECT_EQ(usedColors.size(), file.colors.size()) << "every palette colour is used";
  }
  EXPECT_GE(mostRegions, 300u) << "the hardest levels keep an older child busy";
}
