// The built levels: the catalog, and every level's geometry as the game will read it.
#include <gtest/gtest.h>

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

TEST_F(LevelContent, TheCatalogHoldsEnoughLevelsWithRewardsAndLocks) {
  LogCapture log;
  // The catalog is loaded again because SetUp's own load ran before the log was being captured.
  LevelCatalog::Load();
  // The front line is read only if the check fails, that is, when there is at least one.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  EXPECT_GE(categories.size(), 4u);
  EXPECT_GE(levels.size(), 24u);
  int locked = 0;
  std::set<std::string> ids;
  for (const auto& level : levels) {
    EXPECT_GE(level->coinsToAward, 1) << level->Id();
    if (level->locked) {
      ++locked;
      EXPECT_GT(level->coinsToUnlock, 0) << level->Id();
    }
    // Levels shared between categories were merged earlier, so a repeat here means that two
    // descriptors claim the same id.
    EXPECT_TRUE(ids.insert(level->Id()).second) << "duplicate id " << level->Id();
    EXPECT_TRUE(LevelFileLoader::IsLevelAssetPath(level->ResourcesPath())) << level->ResourcesPath();
  }
  EXPECT_GE(locked, 4);
  // The halving rounds down: with 25 levels the limit is 12, so at most 11 may be locked.
  EXPECT_LT(locked, static_cast<int>(levels.size()) / 2);
  for (const auto& category : categories) {
    EXPECT_FALSE(category.displayName.empty());
    EXPECT_GE(category.levels.size(), 6u) << category.displayName;
  }
}

TEST_F(LevelContent, EveryLevelParsesIntoTappableNumberedRegions) {
  size_t mostRegions = 0;
  for (const auto& level : levels) {
    SCOPED_TRACE(level->Id());
    auto bytes = engine::Resources::LoadBytes(level->ResourcesPath() + "_bytes");
    ASSERT_TRUE(bytes);
    const auto worker = Parse(std::move(*bytes));
    ASSERT_TRUE(worker->data) << worker->error;
    const LevelFileData& file = *worker->data;
    EXPECT_GE(file.imageWidth, 512);
    EXPECT_GE(file.imageHeight, 512);
    EXPECT_GE(file.colors.size(), 4u);
    EXPECT_LE(file.colors.size(), 16u);
    EXPECT_GE(file.colorableRegionCount, 20);
    mostRegions = std::max(mostRegions, file.regions.size());
    std::set<int32_t> usedColors;
    for (const Region& region : file.regions) {
      ASSERT_LT(region.colorIndex, static_cast<int32_t>(file.colors.size()));
      // A negative index marks a region that is never coloured, so it does not count as using a
      // palette colour.
      if (region.colorIndex >= 0) usedColors.insert(region.colorIndex);
      EXPECT_GE(region.numberSize, 1);
      // The number must sit on a pixel of its own region, so that a tap on the number hits that
      // region.
      EXPECT_TRUE(region.ContainsPixel(region.numberX, region.numberY)) << "region " << region.id;
      EXPECT_GE(region.bounds.minX, 0);
      EXPECT_GE(region.bounds.minY, 0);
      // The upper bounds are inclusive pixel positions: in an image 512 wide, maxX may be at most
      // 511.
      EXPECT_LT(region.bounds.maxX, file.imageWidth);
      EXPECT_LT(region.bounds.maxY, file.imageHeight);
    }
    EXPECT_EQ(usedColors.size(), file.colors.size()) << "every palette colour is used";
  }
  EXPECT_GE(mostRegions, 500u);
}
