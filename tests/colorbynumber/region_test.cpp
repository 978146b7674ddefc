// The point-in-region test that taps rely on: bounds first, then the triangles, edges inside.
#include <gtest/gtest.h>

#include <string>

#include "CbnFixtures.h"

using namespace cbntest;
using engine::Vec2;

namespace {
// A level of one region: the triangle (0, 0), (10, 0), (0, 10) in bounds of 10 x 10 pixels.
LevelFileData TriangleLevel(int minX, int minY, std::vector<int32_t> triangles = {0, 1, 2}) {
  LevelFileData level;
  Region region;
  region.bounds = RegionBounds(minX, minY, minX + 9, minY + 9);
  const Vec2 points[] = {{0, 0}, {10, 0}, {0, 10}};
  level.AddRegion(region, points, triangles);
  return level;
}
}  // namespace

struct PixelCase {
  int x, y;
  bool inside;
};

class PointInRegion : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PointInRegion, EdgesAndCornersAreInsideAndBoundsAreInclusive) {
  const PixelCase& c = GetParam();
  EXPECT_EQ(TriangleLevel(0, 0).regions[0].ContainsPixel(c.x, c.y), c.inside);
  // Either winding, and the same shape moved: the test works in region space.
  EXPECT_EQ(TriangleLevel(0, 0, {0, 2, 1}).regions[0].ContainsPixel(c.x, c.y), c.inside);
  EXPECT_EQ(TriangleLevel(100, 200).regions[0].ContainsPixel(c.x + 100, c.y + 200), c.inside);
}

INSTANTIATE_TEST_SUITE_P(Pixels, PointInRegion,
                         ::testing::Values(PixelCase{0, 0, true}, PixelCase{5, 5, true}, PixelCase{6, 5, false},
                                           PixelCase{10, 0, false}, PixelCase{0, 9, true}, PixelCase{9, 0, true},
                                           PixelCase{9, 1, true}, PixelCase{9, 2, false}, PixelCase{-1, 0, false},
                                           PixelCase{0, -1, false}, PixelCase{3, 3, true}),
                         [](const ::testing::TestParamInfo<PixelCase>& pixel) {
                           auto coordinate = [](int v) { return v < 0 ? "Minus" + std::to_string(-v) : std::to_string(v); };
                           return "Pixel" + coordinate(pixel.param.x) + "x" + coordinate(pixel.param.y) +
                                  (pixel.param.inside ? "Inside" : "Outside");
                         });

TEST(PointInRegion, TriangleTestRejectsOutsideItsBoxAndAcceptsCorners) {
  const Vec2 a{1, 1}, b{4, 1}, c{1, 4};
  EXPECT_TRUE(Region::TriangleContains({1, 1}, a, b, c));
  EXPECT_TRUE(Region::TriangleContains({4, 1}, a, b, c));
  EXPECT_TRUE(Region::TriangleContains({1, 4}, a, b, c));
  EXPECT_TRUE(Region::TriangleContains({2.5f, 2.5f}, a, b, c));
  EXPECT_FALSE(Region::TriangleContains({0.99f, 2}, a, b, c));
  EXPECT_FALSE(Region::TriangleContains({3, 3}, a, b, c));
  // On the line through an edge but beyond the corner: only the box rejects it.
  EXPECT_FALSE(Region::TriangleContains({5, 0}, a, b, c));
  // A degenerate triangle holds only the points of its segment.
  EXPECT_TRUE(Region::TriangleContains({2, 2}, {1, 1}, {3, 3}, {3, 3}));
  EXPECT_FALSE(Region::TriangleContains({2, 2.5f}, {1, 1}, {3, 3}, {3, 3}));
}

TEST(PointInRegion, AnyTriangleOfTheRegionCounts) {
  Region region;
  region.bounds = RegionBounds(0, 0, 19, 9);
  // Two squares side by side with a gap between x = 8 and x = 12.
  const Vec2 points[] = {{0, 0}, {8, 0}, {8, 10}, {0, 10}, {12, 0}, {20, 0}, {20, 10}, {12, 10}};
  const int32_t triangles[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
  region.points = points;
  region.triangles = triangles;
  EXPECT_TRUE(region.ContainsPixel(2, 2));
  EXPECT_TRUE(region.ContainsPixel(15, 2));
  EXPECT_FALSE(region.ContainsPixel(10, 2));
  EXPECT_TRUE(region.ContainsPixel(8, 5));
}

TEST(PointInRegion, ARegionWithoutTrianglesHoldsNothing) {
  Region region;
  region.bounds = RegionBounds(0, 0, 9, 9);
  EXPECT_FALSE(region.ContainsPixel(1, 1));
}
