// The level tool on outside pictures: its colour merging, once cubic in the colour count
// (bench/leveltool_bench shows it near-linear now), must give exactly the palette of the
// plain closest-pair rule; and a picture no child could play is refused, never written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>

#include "LevelBuilder.h"
#include "MergeColors.h"
#include "engine/io/Files.h"
#include "engine/render/Png.h"
#include "support/TestPaths.h"

namespace {

using leveltool::PngImage;
using leveltool::Rgba;

// The closest-pair rule as written, one pair per pass over all pairs.
std::map<uint32_t, uint32_t> MergeByDefinition(std::map<uint32_t, long> area, int maxColors) {
  std::map<uint32_t, uint32_t> into;
  for (auto& [key, count] : area) into[key] = key;
  while (static_cast<int>(area.size()) > maxColors) {
    uint32_t from = 0, to = 0;
    int best = -1;
    for (auto& [a, areaA] : area)
      for (auto& [b, areaB] : area) {
        if (a == b || areaA > areaB || (areaA == areaB && a < b)) continue;
        const int d = leveltool::ColourDistance(a, b);
        if (best < 0 || d < best) { best = d; from = a; to = b; }
      }
    area[to] += area[from];
    area.erase(from);
    for (auto& [key, target] : into) if (target == from) target = to;
  }
  return into;
}

TEST(MergeColors, GivesThePaletteOfTheClosestPairRule) {
  struct Case { const char* what; int colours; int spread; int maxColors; bool equalAreas = false; };
  const Case cases[] = {{"scattered colours", 300, 256, 16}, {"shades of a few colours", 400, 24, 12},
                        {"fewer than the limit", 10, 256, 16}, {"down to one", 60, 256, 1},
                        {"equal areas and many equal distances", 300, 12, 8, true}};
  std::mt19937 random(7);
  for (const Case& c : cases) {
    std::map<uint32_t, long> area;
    std::uniform_int_distribution<int> channel(0, c.spread - 1), pixels(1, 1000000);
    while (static_cast<int>(area.size()) < c.colours) {
      const int base = static_cast<int>(area.size() % 3) * 80;  // a few clusters when the spread is small
      const Rgba colour{static_cast<uint8_t>((base + channel(random)) % 256), static_cast<uint8_t>(channel(random)),
                        static_cast<uint8_t>((255 - base + channel(random)) % 256), 255};
      area.emplace(colour.Key(), c.equalAreas ? 100 : pixels(random));
    }
    EXPECT_EQ(leveltool::MergeColors(area, c.maxColors), MergeByDefinition(area, c.maxColors)) << c.what;
  }
}

// A picture of side x side squares in a light grid of dark lines; colour(i) fills square i.
template <class Colour>
PngImage Squares(int side, int cell, Colour colour) {
  PngImage image;
  image.width = image.height = side * cell;
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const bool line = x % cell == 0 || y % cell == 0;
      image.pixels[static_cast<size_t>(y) * image.width + x] = line ? Rgba{20, 20, 20, 255} : colour(y / cell * side + x / cell);
    }
  return image;
}

TEST(LevelBuilder, AnOutlineGivenAsTheColouredPictureIsRefused) {
  const PngImage lines = Squares(4, 16, [](int) { return Rgba{255, 255, 255, 255}; });
  EXPECT_THROW(
      {
        try {
          leveltool::BuildLevel(lines, lines, 24, 16);
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "the coloured picture has no colours in its regions (is it the outline picture?)");
          throw;
        }
      },
      std::runtime_error);
  const PngImage allLine = Squares(4, 1, [](int) { return Rgba{255, 255, 255, 255}; });
  EXPECT_THROW(leveltool::BuildLevel(allLine, allLine, 24, 16), std::runtime_error) << "no region to tap";

  const PngImage colours = Squares(4, 16, [](int i) { return Rgba{static_cast<uint8_t>(40 * i), 90, 200, 255}; });
  const auto level = leveltool::BuildLevel(lines, colours, 24, 16);
  EXPECT_EQ(level.regions.size(), 16u);
  EXPECT_EQ(level.colors.size(), 16u);
}

// A region a small finger cannot hit, too small or too narrow, is refused by name and place,
// so the drawing can be mended; the same picture at half the width halves the sizes and is
// refused the same way. Specks left where lines meet are not regions at all.
TEST(LevelBuilder, ARegionToColourTooSmallToTapIsRefusedByName) {
  const auto colour = [](int i) { return Rgba{static_cast<uint8_t>(10 * (i % 20) + 50), 140, 200, 255}; };
  struct Case { int cell; int tiny; const char* named; };
  const Case cases[] = {{64, 9, "region 16 (x 10..18, y 10..18, "}, {32, 5, "region 16 (x 5..9, y 5..9, "}};
  for (const Case& c : cases) {
    PngImage lines = Squares(16, c.cell, [](int) { return Rgba{255, 255, 255, 255}; });
    PngImage colours = Squares(16, c.cell, colour);
    const int from = c.cell == 64 ? 9 : 4, to = from + c.tiny + 1;  // a dark box round a tiny square
    for (int t = from; t <= to; ++t)
      for (PngImage* image : {&lines, &colours})
        for (int at : {from * image->width + t, to * image->width + t, t * image->width + from, t * image->width + to})
          image->pixels[static_cast<size_t>(at)] = Rgba{20, 20, 20, 255};
    EXPECT_THROW(
        {
          try {
            leveltool::BuildLevel(lines, colours, 113, 16);
          } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("under the smallest tappable region"), std::string::npos) << e.what();
            throw;
          }
        },
        std::runtime_error)
        << c.cell;
    const PngImage plain = Squares(16, c.cell, colour);
    EXPECT_EQ(leveltool::BuildLevel(Squares(16, c.cell, [](int) { return Rgba{255, 255, 255, 255}; }), plain, 113, 16)
                  .regions.size(),
              256u);
  }
  // A strip three pixels tall is large enough but no finger can follow it.
  {
    PngImage lines = Squares(16, 64, [](int) { return Rgba{255, 255, 255, 255}; });
    PngImage colours = Squares(16, 64, colour);
    for (int x = 0; x < 64; ++x)
      for (PngImage* image : {&lines, &colours}) image->pixels[static_cast<size_t>(4 * image->width + x)] = Rgba{20, 20, 20, 255};
    try {
      leveltool::BuildLevel(lines, colours, 113, 16);
      ADD_FAILURE() << "a sliver was let through";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("region 0 (x 1..63, y 1..3"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("a sliver under 6 pixels across"), std::string::npos) << e.what();
    }
  }
  // A three-pixel speck between lines joins the lines.
  PngImage lines = Squares(16, 64, [](int) { return Rgba{255, 255, 255, 255}; });
  for (int x = 20; x < 25; ++x)
    for (int y = 20; y < 25; ++y)
      if (x == 20 || x == 24 || y == 20 || y == 24) lines.pixels[static_cast<size_t>(y * lines.width + x)] = Rgba{20, 20, 20, 255};
  EXPECT_EQ(leveltool::BuildLevel(lines, Squares(16, 64, colour), 113, 16).regions.size(), 256u);
}

// A slanted edge of the drawing gives a slanted side, not a staircase: the line picture's
// anti-aliasing places every corner of the region's mesh on the edge to a tenth of a pixel,
// and the mesh covers the area right of the edge. A region of straight sides stays a few
// triangles.
TEST(LevelBuilder, MeshesFollowTheDrawnEdgeNotThePixelSteps) {
  constexpr int Side = 64;
  const auto edge = [](double row) { return 12 + 0.4 * row; };  // x of the edge, rows from the top
  PngImage lines;
  lines.width = lines.height = Side;
  for (int row = 0; row < Side; ++row)
    for (int x = 0; x < Side; ++x) {
      double light = 0;  // share of the pixel right of the edge, by 16 x 16 samples
      for (int sy = 0; sy < 16; ++sy)
        for (int sx = 0; sx < 16; ++sx) light += x + (sx + 0.5) / 16 > edge(row + (sy + 0.5) / 16);
      const auto v = static_cast<uint8_t>(std::lround(34 + light / 256 * (255 - 34)));  // our ink, #222, over white
      lines.pixels.push_back(Rgba{v, v, v, 255});
    }
  PngImage colours = lines;
  for (Rgba& p : colours.pixels) if (p.r >= 128) p = Rgba{230, 80, 60, 255};
  const auto level = leveltool::BuildLevel(lines, colours, 113, 16);
  ASSERT_EQ(level.regions.size(), 1u);
  const auto& region = level.regions[0];
  std::map<float, float> leftmost;  // per height, the leftmost corner
  for (const auto& p : region.points) {
    const float x = p.x + static_cast<float>(region.bounds.minX), y = p.y + static_cast<float>(region.bounds.minY);
    auto [it, added] = leftmost.emplace(y, x);
    if (!added) it->second = std::min(it->second, x);
  }
  int inside = 0;
  for (const auto& [y, x] : leftmost) {
    if (y <= 0 || y >= Side) continue;  // the caps at the picture's edge
    EXPECT_NEAR(x, edge(Side - y), 0.1) << "at height " << y;
    ++inside;
  }
  EXPECT_GE(inside, 2);
  double exact = 0;
  for (int row = 0; row < Side; ++row) exact += Side - edge(row + 0.5);
  EXPECT_NEAR(region.Area(), exact, Side * 0.1);

  const PngImage plain = Squares(4, 16, [](int i) { return Rgba{static_cast<uint8_t>(40 * i), 90, 200, 255}; });
  const auto squares = leveltool::BuildLevel(Squares(4, 16, [](int) { return Rgba{255, 255, 255, 255}; }), plain, 113, 16);
  for (const auto& square : squares.regions) {
    EXPECT_NEAR(square.Area(), 15 * 15, 1e-3) << "dark lines are all ink";
    EXPECT_LE(square.triangles.size(), 3u * 6) << "a cap, one trapezoid, a cap";
  }
}

// As the build runs it: the outline picture given as the coloured one ends with status 1, a
// clear line, and no level file.
TEST(LevelBuilder, TheToolRefusesAPictureWithoutColoursAndWritesNothing) {
  testsupport::TempDir dir;
  engine::Image outline(64, 64, {255, 255, 255, 255});
  for (int i = 0; i < 64; ++i)
    for (int t = 0; t < 2; ++t) {
      outline.SetPixel(i, 31 + t, {20, 20, 20, 255});
      outline.SetPixel(31 + t, i, {20, 20, 20, 255});
    }
  const std::string png = dir.str() + "/outline.png", geometry = dir.str() + "/level_bytes";
  ASSERT_TRUE(engine::Files::WriteAllBytes(png, engine::EncodePng(outline)));
  const std::string command = std::string(PLUMWICK_LEVELTOOL) + " --id l --resource-path levels/l --colors " + png +
                              " --lines " + png + " --geometry " + geometry + " --descriptor " + dir.str() +
                              "/l.txt 2> " + dir.str() + "/err.txt";
  const int status = std::system(command.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(engine::Files::ReadAllText(dir.str() + "/err.txt"),
            "leveltool: l: the coloured picture has no colours in its regions (is it the outline picture?)\n");
  EXPECT_FALSE(std::filesystem::exists(geometry));
}

}  // namespace
