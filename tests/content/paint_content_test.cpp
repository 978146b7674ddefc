// Paint-mode content: brush stamp, patterns, stickers and palettes.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>

#include "ContentFiles.h"

namespace {

using contenttest::LoadPng;

// Loads the paint-mode pictures and palettes and checks what can be measured in their pixels and
// entries. Numbered files are found by counting up from 00 until a name is absent, and the tests
// then load the same names by index. Tiling is judged by comparing columns of the tile, and rows
// go through the same check once the image is transposed. Each test reads its own files, so no
// state passes between them.
std::string Numbered(const char* prefix, int i) {
  char name[64];
  std::snprintf(name, sizeof name, "%s%02d.png", prefix, i);
  return name;
}

// Counting stops at the first gap: with 00, 01 and 03 present the result is 2, so a set has to be
// numbered without holes for its later files to be counted and checked.
int CountNumbered(const char* prefix) {
  int n = 0;
  while (engine::Files::Exists(contenttest::AssetPath(Numbered(prefix, n)))) ++n;
  return n;
}

// Mean colour step between two columns (or, on the turned image, two rows).
double ColumnDifference(const engine::Image& image, int a, int b) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y) {
    const engine::Color32 p = image.GetPixel(a, y), q = image.GetPixel(b, y);
    sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
  }
  // Dividing by the height gives a per-row mean of the three channel steps added together, from 0
  // to 765. Alpha plays no part.
  return sum / image.height();
}

// The step from the last column back to the first is no harsher than a step inside the tile.
void ExpectWrapsAcross(const engine::Image& tile) {
  double steepest = 0;
  for (int x = 0; x + 1 < tile.width(); ++x) {
    steepest = std::max(steepest, ColumnDifference(tile, x, x + 1));
  }
  // The harshest inner step sets the scale, because a pattern with hard edges has hard steps of
  // its own. The extra 4 leaves a flat tile some room: with inner steps of 0, the wrap may still
  // differ by 4 over the three channels.
  EXPECT_LE(ColumnDifference(tile, tile.width() - 1, 0), steepest + 4);
}

engine::Image Transposed(const engine::Image& image) {
  engine::Image out(image.height(), image.width());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) out.SetPixel(y, x, image.GetPixel(x, y));
  }
  return out;
}

TEST(PaintContent, BrushIsAWhiteSoftStamp) {
  const engine::Image brush = LoadPng("paint/brush.png");
  ASSERT_EQ(brush.width(), 128);
  ASSERT_EQ(brush.height(), 128);
  EXPECT_EQ(brush.GetPixel(0, 0).a, 0);
  EXPECT_GT(brush.GetPixel(64, 64).a, 150);
  for (engine::Color32 c : brush.pixels()) {
    // Texels with alpha of 16 or less are skipped, since their colour hardly shows.
    if (c.a > 16) {
      ASSERT_TRUE(c.r > 240 && c.g > 240 && c.b > 240);
    }
  }
}

// A pattern tiles across the canvas, so its right edge must run on into its left edge.
TEST(PaintContent, PatternsAreOpaqueSeamlessTiles) {
  const int count = CountNumbered("paint/patterns/pattern_");
  EXPECT_GE(count, 12);
  for (int i = 0; i < count; ++i) {
    const engine::Image tile = LoadPng(Numbered("paint/patterns/pattern_", i));
    SCOPED_TRACE(i);
    ASSERT_EQ(tile.width(), 256);
    ASSERT_EQ(tile.height(), 256);
    EXPECT_TRUE(std::all_of(tile.pixels().begin(), tile.pixels().end(),
                            [](engine::Color32 c) { return c.a == 255; }));
    ExpectWrapsAcross(tile);
    // After transposing, the bottom and top rows have become the last and first columns, so the
    // same check covers the vertical wrap.
    ExpectWrapsAcross(Transposed(tile));
  }
}

TEST(PaintContent, StickersAreSquaresOnTransparency) {
  const int count = CountNumbered("paint/stickers/sticker_");
  EXPECT_GE(count, 16);
  for (int i = 0; i < count; ++i) {
    const engine::Image sticker = LoadPng(Numbered("paint/stickers/sticker_", i));
    SCOPED_TRACE(i);
    ASSERT_EQ(sticker.width(), 256);
    ASSERT_EQ(sticker.height(), 256);
    EXPECT_EQ(sticker.GetPixel(0, 0).a, 0);
    EXPECT_EQ(sticker.GetPixel(255, 255).a, 0);
    EXPECT_EQ(sticker.GetPixel(128, 128).a, 255);
  }
}

TEST(PaintContent, PalettesHoldEnoughHexColours) {
  auto text = engine::Files::ReadAllText(contenttest::AssetPath("paint/colors.json"));
  ASSERT_TRUE(text);
  // With exceptions switched off, broken JSON gives a discarded value, which then fails the
  // is_object check instead of throwing.
  const nlohmann::json palettes = nlohmann::json::parse(*text, nullptr, false);
  ASSERT_TRUE(palettes.is_object());
  // regex_match needs the whole string to fit, and only capitals pass: "#ffffff" is refused. The
  // search for "#FFFFFF" below can therefore rely on one spelling.
  const std::regex hex("#[0-9A-F]{6}");
  for (const auto& [key, atLeast] : {std::pair{"colors", 24u}, std::pair{"glitter", 12u}}) {
    const nlohmann::json& list = palettes.at(key);
    EXPECT_GE(list.size(), atLeast) << key;
    for (const auto& colour : list) {
      EXPECT_TRUE(std::regex_match(colour.get<std::string>(), hex)) << colour;
    }
  }
  const auto& colours = palettes.at("colors");
  EXPECT_NE(std::find(colours.begin(), colours.end(), "#FFFFFF"), colours.end());
}

}  // namespace
