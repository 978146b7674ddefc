#include "common/BezierPath.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace Plumwick {
namespace {

using engine::Vec3;

std::vector<Vec3> Smooth(const std::vector<Vec3>& points, float scale) {
  BezierPath path;
  path.Interpolate(points, scale);
  return path.GetDrawingPoints2();
}

// A wavy stroke, like a finger's.
std::vector<Vec3> Wave(int count) {
  std::vector<Vec3> points;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) * 0.15f;
    points.push_back({t, std::sin(t * 1.7f) * 1.5f + std::cos(t * 0.4f), 0});
  }
  return points;
}

TEST(BezierPath, ATapOfTwoEqualPointsGivesTwoEqualDrawingPoints) {
  const auto drawing = Smooth({{1, 2, 0}, {1, 2, 0}}, 0.3f);
  ASSERT_EQ(drawing.size(), 2u);
  EXPECT_EQ(drawing[0], drawing[1]);
}

TEST(BezierPath, AStraightCurveGetsItsMidpointAndNoMore) {
  // Ends 0.1 apart (squared 0.01, not below the minimum): the first split is always made.
  const auto drawing = Smooth({{0, 0, 0}, {0.1f, 0, 0}}, 0.3f);
  ASSERT_EQ(drawing.size(), 3u);
  EXPECT_NEAR(drawing[1].x, 0.05f, 1e-5f);
  // Long and straight: still only its midpoint.
  EXPECT_EQ(Smooth({{0, 0, 0}, {4, 0, 0}}, 0.3f).size(), 3u);
  // Shorter than the minimum distance: no split at all.
  EXPECT_EQ(Smooth({{0, 0, 0}, {0.05f, 0, 0}}, 0.3f).size(), 2u);
}

TEST(BezierPath, ControlPointsFollowTheNeighbours) {
  BezierPath path;
  const std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  path.Interpolate(points, 0.5f);
  ASSERT_EQ(path.controlPoints.size(), 7u);
  EXPECT_EQ(path.curveCount, 2);
  EXPECT_EQ(path.controlPoints[1], (Vec3{0.5f, 0, 0}));  // first: towards its next point
  // Inner: along (p2 - p0), normalised, times scale and the distance to each neighbour.
  const float d = 0.5f / std::sqrt(2.f);
  EXPECT_NEAR(path.controlPoints[2].x, 1 - d, 1e-5f);
  EXPECT_NEAR(path.controlPoints[2].y, -d, 1e-5f);
  EXPECT_EQ(path.controlPoints[3], points[1]);
  EXPECT_EQ(path.controlPoints[5], (Vec3{1, 0.5f, 0}));  // last: back towards its previous point
  EXPECT_EQ(path.CalculateBezierPoint(1, 1), points[2]);
}

TEST(BezierPath, FewerThanTwoPointsGiveNoCurve) {
  EXPECT_TRUE(Smooth({}, 0.3f).empty());
  EXPECT_TRUE(Smooth({{1, 1, 0}}, 0.3f).empty());
}

// Growing a stroke one point at a time gives exactly the points of smoothing it whole, also
// across a change of scale (the first points of a glow line are smoothed with scale 0).
TEST(BezierPath, ExtendingPointByPointMatchesSmoothingTheWholeStroke) {
  const std::vector<Vec3> wave = Wave(120);
  BezierPath growing;
  std::vector<Vec3> points;
  for (size_t i = 0; i < wave.size(); ++i) {
    points.push_back(wave[i]);
    const float scale = i < 3 ? 0.f : 0.35f;
    growing.Extend(points, scale);
    if (i % 17 == 0 || i + 1 == wave.size()) {
      ASSERT_EQ(growing.drawingPoints(), Smooth(points, scale)) << i;
    }
  }
}

}  // namespace
}  // namespace Plumwick
