// Thin glowing line strips headless: slanted, level and upright strips of many short
// segments stay one unbroken line (no steps, gaps, bars or spikes at their joints), and the
// soft strip texture falls off from a full core to nothing at the edges; a tight turn never
// folds over itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/StripTexture.h"

using namespace engine;

namespace {

// 400 x 200 pixels, 20 pixels per world unit, world (0, 0) in the middle.
class LineStrip : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = SdlWindow::Create({.width = 400, .height = 200, .headless = true}, &error);
    ASSERT_TRUE(window) << error;
    Object* eye = Object::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->localPosition = {0, 0, -10};
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = Color::black();
  }
  Engine engine;
  std::unique_ptr<SdlWindow> window;
};

// Brightest red across the strip at one place along it (a column, or a row when the strip
// runs up), and how far it spreads.
struct Across {
  int peak = 0, lit = 0;
};
Across Scan(const Image& image, int at, bool upright) {
  Across c;
  for (int i = 0; i < (upright ? image.width() : image.height()); ++i) {
    const int r = (upright ? image.GetPixel(i, at) : image.GetPixel(at, i)).r;
    c.peak = std::max(c.peak, r);
    c.lit += r > 8 ? 1 : 0;
  }
  return c;
}

// A strip of many short segments, 6 pixels wide, drawn additively with a soft texture, alone.
Image DrawStrip(SdlWindow& window, int points, Vec3 (*at)(float)) {
  auto* line = Object::Create("Line")->AddComponent<LineRenderer>();
  auto material = std::make_shared<Material>("Glow", BlendMode::Additive);
  material->SetMainTexture(StripTexture::Soft(0.5f));
  line->material = material;
  line->startColor = line->endColor = Color{1, 0, 0, 1};
  line->startWidth = line->endWidth = 0.3f;
  for (int i = 0; i <= points; ++i) {
    line->SetPositionCount(i + 1);
    line->SetPosition(i, at(static_cast<float>(i) / static_cast<float>(points)));
  }
  FrameRenderer::RenderFrame(window.device());
  line->gameObject()->SetActive(false);  // out of the next case's frame
  return window.device().ReadPixels({0, 0, 400, 200});
}

// Each strip: barely off the horizontal (it broke into dashes when snapped), and a slow
// stroke's level and upright runs, whose joints are a fraction of a pixel apart (pairs of
// pieces became solid bars beside one-pixel gaps).
struct StripCase {
  const char* name;
  int points;
  Vec3 (*at)(float);
  bool upright;
  int from, to;  // pixels along the strip that are checked
};

TEST_F(LineStrip, EveryPlaceAlongAThinStripShowsItsCoreAndNoMore) {
  const StripCase cases[] = {
      {"slanted", 120, [](float t) { return Vec3{-8 + 16 * t, (-8 + 16 * t) * 0.02f + 0.13f, 0}; }, false, 50, 350},
      {"level, slow", 900, [](float t) { return Vec3{-8 + 16 * t, 0.13f, 0}; }, false, 50, 350},
      {"upright, slow", 500, [](float t) { return Vec3{0.37f, -4 + 8 * t, 0}; }, true, 30, 170},
  };
  for (const StripCase& c : cases) {
    const Image image = DrawStrip(*window, c.points, c.at);
    for (int at = c.from; at < c.to; ++at) {
      const Across a = Scan(image, at, c.upright);
      EXPECT_GE(a.peak, 200) << c.name << ": lost the core at " << at;
      EXPECT_GE(a.lit, 4) << c.name << ": a gap at " << at;
      EXPECT_LE(a.lit, 9) << c.name << ": spikes at " << at;
    }
  }
}

// A slow stroke round a turn tighter than its half width: the inside of the turn never folds
// over itself, which drawn additively lit a bright seam across the glow.
TEST_F(LineStrip, ATightTurnNeverFoldsIntoABrightSeam) {
  auto* line = Object::Create("Line")->AddComponent<LineRenderer>();
  auto material = std::make_shared<Material>("Glow", BlendMode::Additive);
  material->SetMainTexture(StripTexture::Soft(0.5f));
  line->material = material;
  line->startColor = line->endColor = Color{0.4f, 0, 0, 1};  // one layer: at most 102 red
  line->startWidth = line->endWidth = 1.5f;                   // 30 pixels, round a 10-pixel bend
  constexpr int kPoints = 400;
  for (int i = 0; i <= kPoints; ++i) {
    const float x = -3 + 6.f * static_cast<float>(i) / kPoints;
    line->SetPositionCount(i + 1);
    line->SetPosition(i, {x, x * x - 2, 0});
  }
  FrameRenderer::RenderFrame(window->device());
  const Image image = window->device().ReadPixels({0, 0, 400, 200});
  int brightest = 0, twice = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      brightest = std::max(brightest, int(image.GetPixel(x, y).r));
      twice += image.GetPixel(x, y).r > 110 ? 1 : 0;
    }
  EXPECT_GE(brightest, 95) << "the core is there";
  // The apex itself may overlap by a pixel or so where the inside joins up again.
  EXPECT_LE(twice, 12) << "pixels lit twice";
}

TEST(StripTexture, FullAtTheCoreAndNothingAtTheEdges) {
  for (float core : {0.f, 0.12f, 0.55f}) {
    EXPECT_EQ(StripTexture::Profile(core, 0.5f), 1) << core;
    EXPECT_EQ(StripTexture::Profile(core, 0.5f + core / 2), 1) << core;
    EXPECT_NEAR(StripTexture::Profile(core, 0), 0, 1e-6f) << core;
    EXPECT_NEAR(StripTexture::Profile(core, 1), 0, 1e-6f) << core;
    float previous = 1;
    for (float v = 0.5f; v <= 1; v += 0.05f) {
      EXPECT_LE(StripTexture::Profile(core, v), previous) << core << " at " << v;
      previous = StripTexture::Profile(core, v);
    }
  }
}

}  // namespace
