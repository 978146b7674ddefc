#include "paint/UndoTiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "paint/PaintPictures.h"
#include "paint/RegionFill.h"
#include "paint/StrokeCover.h"

namespace {

using engine::Color32;
using engine::Image;
using Plumwick::UndoTiles;

std::vector<Color32> Texels(const Image& image) { return {image.pixels().begin(), image.pixels().end()}; }

// A picture whose size is not a whole number of tiles, painted by strokes that record their
// tiles: each undo must give back exactly the full copy taken before its press.
class UndoTilesTest : public testing::Test {
 protected:
  UndoTilesTest()
      : picture(painttest::RandomPicture(203, 150, 0.0, 25, 4)), outline(picture, painttest::kTolerance),
        fill(outline), layer(picture), undo(layer), cover(layer, material) {
    material.SetTexture("_OutlineTex", &outline);
    material.SetFloat("_PlayMode", 1);
    cover.SetUndo(&undo);
  }

  // One press: a snapshot, then a few segments (or a whole-region fill) in a new colour.
  void Press(std::mt19937& rng) {
    std::uniform_real_distribution<float> x(0, 203), y(0, 150), unit(0, 1);
    undo.SaveUndo();
    engine::Vec2 p{x(rng), y(rng)};
    material.SetTexture("_MaskTex", &fill.FillMask(p));
    material.SetColor("_Color", {unit(rng), unit(rng), unit(rng), 1});
    if (unit(rng) < 0.25f) {
      cover.Line(p, p, 203.f * 150.f);
      return;
    }
    for (int i = 0; i < 3; ++i) {
      engine::Vec2 next = p + engine::Vec2{x(rng) - 101, y(rng) - 75} * 0.3f;
      cover.Line(next, p, 4 + 20 * unit(rng));
      p = next;
    }
  }

  Image picture;
  Plumwick::OutlinePicture outline;
  Plumwick::RegionFill fill;
  Image layer;
  UndoTiles undo;
  Plumwick::StrokeMaterial material;
  Plumwick::StrokeCover cover;
};

TEST_F(UndoTilesTest, ElevenPressesThenElevenUndos) {
  std::mt19937 rng(9);
  std::vector<std::vector<Color32>> before;
  for (int press = 0; press < 11; ++press) {
    before.push_back(Texels(layer));
    Press(rng);
  }
  EXPECT_EQ(undo.UndoCount(), UndoTiles::kCapacity);
  for (int press = 10; press >= 1; --press) {
    SCOPED_TRACE(testing::Message() << "undo of press " << press + 1);
    std::vector<Color32> painted = Texels(layer);
    engine::RectInt changed = undo.Undo();
    ASSERT_EQ(Texels(layer), before[press]);
    // Everything that differs lies in the rectangle reported.
    for (int y = 0; y < layer.height(); ++y)
      for (int x = 0; x < layer.width(); ++x)
        if (painted[layer.Index(x, y)] != layer.GetPixel(x, y)) {
          ASSERT_TRUE(x >= changed.x && x < changed.xMax() && y >= changed.y && y < changed.yMax());
        }
  }
  EXPECT_EQ(undo.UndoCount(), 0);
  EXPECT_TRUE(undo.Undo().empty());
  EXPECT_EQ(Texels(layer), before[1]);
  EXPECT_NE(Texels(layer), before[0]);
}

TEST_F(UndoTilesTest, ClearDropsEverySnapshot) {
  std::mt19937 rng(2);
  Press(rng);
  Press(rng);
  std::vector<Color32> painted = Texels(layer);
  undo.Clear();
  EXPECT_EQ(undo.UndoCount(), 0);
  EXPECT_EQ(undo.SnapshotBytes(), 0u);
  EXPECT_TRUE(undo.Undo().empty());
  EXPECT_EQ(Texels(layer), painted);
}

// A long session of big strokes: undo memory stays within its budget, and the latest
// snapshots still undo exactly.
TEST(UndoTilesBudget, BigStrokesKeepTheNewestWithinTheBudget) {
  Image canvas(1032, 1032, Color32{255, 255, 255, 255});
  UndoTiles undo(canvas);
  std::vector<std::vector<Color32>> before;
  size_t most = 0;
  for (int stroke = 0; stroke < 40; ++stroke) {
    before.push_back(Texels(canvas));
    undo.SaveUndo();
    // A stroke over most of the canvas, as a fill of a big region is.
    undo.Touch({0, 0, 1032, 900});
    const Color32 paint{static_cast<uint8_t>(stroke * 6), 80, 160, 255};
    for (int y = 0; y < 900; ++y)
      for (int x = 0; x < 1032; ++x) canvas.SetPixel(x, y, paint);
    most = std::max(most, undo.SnapshotBytes());
  }
  EXPECT_LE(most, UndoTiles::kBudgetBytes);
  ASSERT_GE(undo.UndoCount(), UndoTiles::kMinKept) << "a few big strokes can still be undone";
  for (int back = 39; back > 39 - undo.UndoCount(); --back) {
    undo.Undo();
    ASSERT_EQ(Texels(canvas), before[static_cast<size_t>(back)]) << "undo of stroke " << back;
  }
}

TEST_F(UndoTilesTest, SnapshotsHoldOnlyWhatStrokesTouched) {
  undo.SaveUndo();
  EXPECT_LT(undo.SnapshotBytes(), 256u);
  material.SetTexture("_MaskTex", &fill.FillMask({100, 75}));
  cover.Line({90, 70}, {110, 70}, 6);
  // The segment's box lies within 3 x 2 tiles.
  EXPECT_LE(undo.SnapshotBytes(), 256u + 6 * (UndoTiles::kTileSize * UndoTiles::kTileSize * 4 + 4));
}

}  // namespace
