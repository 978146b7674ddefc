// Thin glowing line strips headless: a slanted strip stays one unbroken line (no steps, gaps
// or spikes from snapping its vertices to whole pixels), and the soft strip texture falls off
// from a full core to nothing at the edges.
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

// Brightest red in a pixel column, and how far it spreads.
struct Column {
  int peak = 0, lit = 0;
};
Column Scan(const Image& image, int x) {
  Column c;
  for (int y = 0; y < image.height(); ++y) {
    const int r = image.GetPixel(x, y).r;
    c.peak = std::max(c.peak, r);
    c.lit += r > 8 ? 1 : 0;
  }
  return c;
}

TEST_F(LineStrip, AThinSlantedStripStaysOneUnbrokenLine) {
  auto* line = Object::Create("Line")->AddComponent<LineRenderer>();
  auto material = std::make_shared<Material>("Glow", BlendMode::Additive);
  material->SetMainTexture(StripTexture::Soft(0.5f));
  line->material = material;
  line->startColor = line->endColor = Color{1, 0, 0, 1};
  line->startWidth = line->endWidth = 0.3f;  // 6 pixels
  // Many short segments, barely off the horizontal: the case that broke into dashes.
  for (int i = 0; i <= 120; ++i) {
    const float x = -8 + static_cast<float>(i) * (16.f / 120);
    line->SetPositionCount(i + 1);
    line->SetPosition(i, {x, x * 0.02f + 0.13f, 0});
  }
  FrameRenderer::RenderFrame(window->device());
  const Image image = window->device().ReadPixels({0, 0, 400, 200});
  for (int x = 50; x < 350; ++x) {
    const Column c = Scan(image, x);
    EXPECT_GE(c.peak, 200) << "column " << x << " lost the core";
    EXPECT_LE(c.lit, 9) << "column " << x << " spikes";
  }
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
