// The picture catalog and the pictures it names: what the home menu, the paint bucket and
// the glow scenes rely on.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

#include "ContentFiles.h"

namespace {

using contenttest::LoadPng;

nlohmann::json LoadCatalog() {
  auto text = engine::Files::ReadAllText(contenttest::AssetPath("catalog/ImageManager.json"));
  return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

std::vector<std::string> PicturesOf(const nlohmann::json& list, bool withPromotions) {
  std::vector<std::string> paths;
  for (const auto& entry : list) {
    if (withPromotions || !entry.value("Ads", false)) paths.push_back(entry.at("image"));
  }
  return paths;
}

bool IsOpaque(const engine::Image& image) {
  return std::all_of(image.pixels().begin(), image.pixels().end(),
                     [](engine::Color32 c) { return c.a == 255; });
}

TEST(Catalog, ListsEnoughPicturesWithLocksAndOnePromotion) {
  const nlohmann::json catalog = LoadCatalog();
  ASSERT_TRUE(catalog.is_object());
  const struct { const char* list; size_t atLeast; } lists[] = {
      {"coloringImage", 30}, {"emptyImage", 30}, {"glowImages", 16}};
  int promotions = 0;
  for (const auto& [name, atLeast] : lists) {
    SCOPED_TRACE(name);
    const nlohmann::json& list = catalog.at(name);
    EXPECT_GE(PicturesOf(list, false).size(), atLeast);
    int coinLocks = 0, adLocks = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      const bool coin = list[i].at("LockedCoin"), ads = list[i].at("LockedAds");
      EXPECT_FALSE(i < 2 && (coin || ads)) << "the first two pictures are always free";
      coinLocks += coin;
      adLocks += ads;
      if (list[i].value("Ads", false)) {
        ++promotions;
        EXPECT_EQ(list[i].at("URL").get<std::string>().rfind("https://", 0), 0u);
      }
    }
    EXPECT_GT(coinLocks, 0);
    EXPECT_GT(adLocks, 0);
  }
  EXPECT_EQ(promotions, 1);
}

TEST(Catalog, EveryListedPictureIsA1024Square) {
  const nlohmann::json catalog = LoadCatalog();
  ASSERT_TRUE(catalog.is_object());
  for (const char* name : {"coloringImage", "emptyImage", "glowImages"}) {
    for (const std::string& path : PicturesOf(catalog.at(name), true)) {
      const engine::Image image = LoadPng(path);
      EXPECT_EQ(image.width(), 1024) << path;
      EXPECT_EQ(image.height(), 1024) << path;
    }
  }
}

// A gap in an outline merges regions: the bucket then pours one colour over two shapes.
// In a finished picture every region therefore holds one fill colour (a few small unlined
// touches such as blushing cheeks aside). Blank pictures share the drawings, so for them it
// is enough that the background stays apart from the many shapes. Checked at full size and
// at half size, as the paint canvas captures the picture smaller than it is drawn.
TEST(Catalog, OutlinePicturesHaveClosedRegions) {
  const nlohmann::json catalog = LoadCatalog();
  ASSERT_TRUE(catalog.is_object());
  for (const char* name : {"coloringImage", "emptyImage"}) {
    for (const std::string& path : PicturesOf(catalog.at(name), false)) {
      SCOPED_TRACE(path);
      const engine::Image image = LoadPng(path);
      ASSERT_FALSE(image.empty());
      EXPECT_TRUE(IsOpaque(image));
      for (const engine::Image& scaled : {image, image.Resized(512, 512)}) {
        SCOPED_TRACE(scaled.width());
        const contenttest::RegionStats stats =
            contenttest::MeasureRegions(scaled, scaled.width() * scaled.height() / 1000);
        EXPECT_GE(stats.regions, 12);
        EXPECT_LT(stats.cornerShare, 0.8);
        const double allowed = 0.004 * static_cast<double>(scaled.texelCount());
        EXPECT_LE(static_cast<double>(stats.worstStrayTexels), allowed)
            << "mixed fills in one region";
      }
    }
  }
}

// Full pictures are coloured with light fills (the bucket tells them from the ink); blank
// ones are white inside. Only the anti-aliased rims of the lines may fall in between.
TEST(Catalog, FillsAreLightAndBlankPicturesAreWhite) {
  const nlohmann::json catalog = LoadCatalog();
  ASSERT_TRUE(catalog.is_object());
  for (const char* name : {"coloringImage", "emptyImage"}) {
    const bool blank = std::string(name) == "emptyImage";
    for (const std::string& path : PicturesOf(catalog.at(name), false)) {
      const engine::Image image = LoadPng(path);
      size_t off = 0;
      for (engine::Color32 c : image.pixels()) {
        const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
        const bool dim = !contenttest::IsOutline(c) && hi < 150;
        off += dim || (blank && hi - lo > 24);
      }
      EXPECT_LT(static_cast<double>(off) / static_cast<double>(image.texelCount()), 0.02) << path;
    }
  }
}

TEST(Catalog, BenchmarkOutlineHasOneBigBackgroundAndManySmallRegions) {
  const engine::Image image = LoadPng("bench/outline_2048x1536.png");
  ASSERT_EQ(image.width(), 2048);
  ASSERT_EQ(image.height(), 1536);
  const contenttest::RegionStats stats = contenttest::MeasureRegions(image, 100);
  EXPECT_GT(stats.cornerShare, 0.6);
  EXPECT_GE(stats.regions, 100);
}

}  // namespace
