/*
 * Runs the coloring scene for one second, then writes the DrawManager's mask texture and paint
 * texture as PNG files under /tmp/col; its one assertion is that the manager exists.
 */
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "paint/DrawManager.h"
#include "engine/render/Texture.h"
#include "engine/render/Png.h"
#include "engine/io/Files.h"

TEST(ColoringDebug, Dump) {
  testsupport::AppHarness app({.width = 1080, .height = 1920, .scene = "Coloring", .selectKind = "full", .selectId = 2});
  app.Seconds(1);
  auto* d = Plumwick::DrawManager::instance.get();
  ASSERT_TRUE(d);
  auto bytes = engine::EncodePng(d->_MaskTex->image());
  engine::Files::WriteAllBytes("/tmp/col/masktex.png", bytes);
  auto b2 = engine::EncodePng(d->_renderTexture->image());
  engine::Files::WriteAllBytes("/tmp/col/paint.png", b2);
}
