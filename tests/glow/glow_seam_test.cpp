// A slow stroke, as a small hand draws one, is many short segments: in Neon and in Glow, at
// both screen shapes, its light runs on unbroken across every joint (no dark seam, no bright
// overlap), read from the screen along the finger's path. A finished stroke, kept in the
// drawing's layer, keeps the colours of its soft edge.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/AppHarness.h"

namespace {

struct SeamCase {
  const char* scene;
  int width, height;
};

class SlowStroke : public ::testing::TestWithParam<SeamCase> {};

int Brightest(engine::Color32 c) { return std::max({c.r, c.g, c.b}); }
constexpr int kAcross = 24;      // pixels either side of the path: the whole glow
constexpr int kPictureLine = 140;  // brighter than the night sky: a line of the picture

TEST_P(SlowStroke, ShowsNoSeamAtAnyJoint) {
  const SeamCase& c = GetParam();
  testsupport::AppHarness app({.width = c.width, .height = c.height, .scene = c.scene, .selectKind = "glow",
                               .selectId = 1});
  app.Seconds(0.6f);
  const engine::Image before = app.Screen();
  // Level across the middle over 12 s, a joint about every pixel: level pieces are the ones
  // the software renderer once drew as bars with gaps between them.
  const float x0 = c.width * 0.2f, x1 = c.width * 0.8f, y = c.height * 0.45f;
  app.Press(x0, y);
  constexpr int kSteps = 600;
  for (int i = 1; i <= kSteps; ++i) {
    app.Move(x0 + (x1 - x0) * static_cast<float>(i) / kSteps, y);
    app.Seconds(0.02f);
  }
  app.Release(x1, y);
  app.Seconds(0.5f);
  const engine::Image screen = app.Screen();
  // Each screen column across the stroke gains the same light, whatever part of a segment it
  // crosses: a seam takes a column's light away, an overlap adds to it. Columns where the
  // picture's own lines lie under the stroke are left out (the glow adds less over them).
  std::vector<double> light;
  for (int x = static_cast<int>(x0 + (x1 - x0) * 0.2f); x < static_cast<int>(x0 + (x1 - x0) * 0.8f); ++x) {
    double sum = 0;
    int underneath = 0;
    for (int dy = -kAcross; dy <= kAcross; ++dy) {
      const int row = screen.height() - 1 - (static_cast<int>(y) + dy);
      sum += Brightest(screen.GetPixel(x, row)) - Brightest(before.GetPixel(x, row));
      underneath = std::max(underneath, Brightest(before.GetPixel(x, row)));
    }
    light.push_back(underneath < kPictureLine ? sum : -1);
  }
  double worst = 0;
  int compared = 0;
  for (size_t i = 1; i + 1 < light.size(); ++i) {
    if (light[i - 1] < 0 || light[i] < 0 || light[i + 1] < 0) continue;
    const double around = (light[i - 1] + light[i + 1]) / 2;
    worst = std::max(worst, std::abs(light[i] - around) / around);
    ++compared;
  }
  ASSERT_GT(compared, static_cast<int>(light.size()) / 2) << "the picture covers most of the stroke";
  EXPECT_LE(worst, 0.05) << c.scene << " " << c.width << "x" << c.height << ": a column differs by "
                         << static_cast<int>(worst * 100) << "% from its neighbours";
}

INSTANTIATE_TEST_SUITE_P(Screens, SlowStroke,
                         ::testing::Values(SeamCase{"Neon", 720, 1280}, SeamCase{"Neon", 1280, 800},
                                           SeamCase{"Glow", 720, 1280}, SeamCase{"Glow", 1280, 800}),
                         [](const auto& p) {
                           return std::string(p.param.scene) + "_" + std::to_string(p.param.width) + "x" +
                                  std::to_string(p.param.height);
                         });

// A finished stroke moves from the live drawing into the layer that keeps the drawing (a
// render target): its soft edge, semi-transparent there, keeps the colours it was drawn with.
TEST(FinishedStroke, KeepsTheColoursOfItsSoftEdge) {
  testsupport::AppHarness app({.width = 720, .height = 1280, .scene = "Neon", .selectKind = "glow", .selectId = 1});
  app.Seconds(0.6f);
  const float x0 = 150, x1 = 570, y = 580;
  app.Press(x0, y);
  for (int i = 1; i <= 100; ++i) {
    app.Move(x0 + (x1 - x0) * static_cast<float>(i) / 100, y);
    app.Seconds(0.02f);
  }
  app.Seconds(0.2f);
  const engine::Image live = app.Screen();
  app.Release(x1, y);
  app.Seconds(0.5f);
  const engine::Image kept = app.Screen();
  // The middle of the stroke, away from where the finger lifted (its sparkles).
  long pixels = 0, darker = 0;
  int worst = 0;
  for (int x = 220; x < 460; ++x)
    for (int dy = -kAcross; dy <= kAcross; ++dy) {
      const int row = live.height() - 1 - (static_cast<int>(y) + dy);
      const engine::Color32 a = live.GetPixel(x, row), b = kept.GetPixel(x, row);
      const int change = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      worst = std::max(worst, change);
      darker += Brightest(b) < Brightest(a) - 2 ? 1 : 0;
      ++pixels;
    }
  EXPECT_LE(worst, 6) << "a pixel of the stroke changed by " << worst << " when it was kept";
  EXPECT_LE(darker, pixels / 100) << darker << " of " << pixels << " pixels darkened when the stroke was kept";
}

}  // namespace
