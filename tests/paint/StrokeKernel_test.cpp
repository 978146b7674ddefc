/*
 * Draws strokes over a small canvas and checks the result texel by texel, mostly through
 * StrokeCover and, for stamps at a chosen angle, straight through StrokeKernel. The fixture builds
 * a chain in which the picture gives the outline, the outline gives the fill and the fill gives
 * the region mask; the material carries the last links to the drawing code. Tests choose a kind
 * with Use, draw on a copy of the picture, and compare the copy with the picture or with geometry
 * worked out separately. A test that needs open paper rebuilds the chain before it copies the
 * picture.
 */
#include "paint/StrokeKernel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "paint/PaintPictures.h"
#include "paint/RegionFill.h"
#include "paint/StrokeCover.h"

namespace {

using engine::Color32;
using engine::Image;
using engine::Vec2;
using Plumwick::StrokeKind;

constexpr int W = 160, H = 120;
constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

uint8_t Brightest(Color32 c) { return std::max({c.r, c.g, c.b}); }

// A ring outline with a grey antialiased fringe on both sides, the region inside it pressed,
// and a material with every texture bound.
class StrokeKernelTest : public testing::Test {
 protected:
  StrokeKernelTest() : picture(W, H, painttest::kPaper), brush(32, 32), pattern(5, 3), sticker(64, 64) {
    painttest::DrawRing(picture, 80, 60, 28, 40);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        float d = std::hypot(x + 0.5f - 80, y + 0.5f - 60);
        // The fringe is 1.5 texels wide on each side of the ring. Its grey of 160 is above the
        // tolerance of 100, so it is not outline itself.
        if ((d > 26.5f && d < 28) || (d > 40 && d < 41.5f)) picture.SetPixel(x, y, {160, 160, 160, 255});
      }
    // Each step reads the one before, so the ring and its fringe must be drawn first.
    outline.emplace(picture, painttest::kTolerance);
    fill.emplace(*outline);
    mask = &fill->FillMask({80, 60});
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16) / 16;
        // The brush is opaque up to a third of its radius, then fades evenly to nothing at the
        // edge: at d = 0.5 alpha is 0.75 * 255, stored as 191.
        brush.SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(255 * std::clamp(1.5f - 1.5f * d, 0.f, 1.f))});
      }
    // Red differs in all 15 texels (0, 17, up to 238), so a tile shifted by even one texel shows.
    for (int i = 0; i < 15; ++i) pattern.SetPixel(i % 5, i / 5, {uint8_t(i * 17), uint8_t(255 - i * 9), uint8_t(i * 5), 255});
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) sticker.SetPixel(x, y, x < 32 ? kRed : y < 32 ? kBlue : kGreen);
    // The material gets addresses, not values, so these must be set again once the outline or the
    // fill is rebuilt.
    material.SetTexture("_MaskTex", mask);
    material.SetTexture("_OutlineTex", &*outline);
    material.SetTexture("_PatterneTex", &pattern);
    material.SetColor("_Color", {0.9f, 0.2f, 0.1f, 1});
  }

  // Both kinds of stamp share the _BrushTex slot, so changing _PlayMode alone would leave the
  // wrong picture bound.
  void Use(StrokeKind kind) {
    material.SetFloat("_PlayMode", static_cast<float>(kind));
    material.SetTexture("_BrushTex", kind == StrokeKind::Sticker ? &sticker : &brush);
  }

  // Plain paper everywhere, one region covering it (but column 0).
  void UseBlankCanvas() {
    picture = Image(W, H, painttest::kPaper);
    outline.emplace(picture, painttest::kTolerance);
    fill.emplace(*outline);
    // Emplacing destroyed the former fill, so the mask has to be fetched from the new one.
    mask = &fill->FillMask({80, 60});
    material.SetTexture("_MaskTex", mask);
    material.SetTexture("_OutlineTex", &*outline);
  }

  // A stamp drawn straight through the kernel at a chosen angle.
  Image Stamp(Vec2 at, float degrees) {
    // This leaves the material set to Sticker, which later drawing in the same test can rely on.
    Use(StrokeKind::Sticker);
    material.SetVector("_FirstPos", {at.x, at.y, 0, 0});
    material.SetFloat("_Rad", 50);
    material.SetFloat("_Rotation", degrees);
    Image layer = picture;
    Plumwick::StrokeKernel kernel(material);
    kernel.SetPass();
    for (int y = 0; y < H; ++y) {
      // The span starts at the full width again on each row, so that one row's reach does not
      // limit the next.
      int x0 = 0, x1 = W - 1;
      if (kernel.Reach(y, x0, x1)) kernel.DrawLine(layer, y, x0, x1);
    }
    return layer;
  }

  // Members are destroyed in reverse order, so the material goes first, then the fill, the outline
  // and the images they were built from.
  Image picture, brush, pattern, sticker;
  std::optional<Plumwick::OutlinePicture> outline;
  std::optional<Plumwick::RegionFill> fill;
  const Plumwick::RegionMask* mask = nullptr;
  Plumwick::StrokeMaterial material;
};

TEST_F(StrokeKernelTest, EveryKindStaysInTheRegionAndKeepsTheOutlineVisible) {
  for (StrokeKind kind : {StrokeKind::Glitter, StrokeKind::Plain, StrokeKind::Sticker, StrokeKind::Brush, StrokeKind::Pattern}) {
    SCOPED_TRACE(testing::Message() << "_PlayMode " << static_cast<int>(kind));
    Use(kind);
    material.SetVector("_FirstPos", {84, 58, 0, 0});
    Image layer = picture;
    Plumwick::StrokeCover cover(layer, material);
    engine::RectInt dirty = cover.Line({84, 58}, {84, 58}, 50);
    // This line starts and ends outside the ring, so it tries to paint across the outline and on
    // the paper beyond.
    dirty = engine::RectInt::Union(dirty, cover.Line({40, 20}, {130, 100}, 20));
    dirty = engine::RectInt::Union(dirty, cover.Line({70, 90}, {80, 30}, 20));
    int painted = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        Color32 before = picture.GetPixel(x, y), after = layer.GetPixel(x, y);
        if (!mask->CheckPixel(x, y)) {
          ASSERT_EQ(after, before) << "outside the region at " << x << "," << y;
          continue;
        }
        if (after == before) continue;
        ++painted;
        ASSERT_TRUE(x >= dirty.x && x < dirty.xMax() && y >= dirty.y && y < dirty.yMax()) << x << "," << y;
        // Paint on the fringe is never brighter than the fringe lets it be.
        if (outline->shaded().CheckPixel(x, y)) {
          // The 1 allows for rounding: where the fringe was 160 and Shade is no higher, 161 passes
          // and 162 fails.
          ASSERT_LE(Brightest(after), std::max(Brightest(before), outline->Shade(x, y)) + 1) << x << "," << y;
        }
      }
    // The disc inside the ring holds about 2460 texels, so a kind that paints almost nothing
    // cannot pass.
    EXPECT_GT(painted, 800);
  }
}

TEST_F(StrokeKernelTest, MarkerIsASolidRoundCappedAntialiasedLine) {
  UseBlankCanvas();
  Use(StrokeKind::Plain);
  material.SetColor("_Color", {0, 0, 1, 1});
  Image paper = picture;
  Plumwick::StrokeCover cover(paper, material);
  const Vec2 a{40.3f, 50.6f}, b{110.8f, 70.1f};
  const float rad = 10;
  cover.Line(a, b, rad);
  int partial = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      Vec2 p{x + 0.5f, y + 0.5f}, ab = b - a;
      // Clamping t makes the ends round. Texel (29, 50) lies before a, so t is 0 and d is 10.8,
      // which must be paper; (30, 50) gives 9.8, inside the edge band, where either colour or a
      // mix is accepted.
      float t = std::clamp(Vec2::Dot(p - a, ab) / ab.SqrLength(), 0.f, 1.f);
      float d = Vec2::Distance(p, a + ab * t);
      Color32 c = paper.GetPixel(x, y);
      if (d <= rad - 0.51f) {
        ASSERT_EQ(c, kBlue) << x << "," << y;
      } else if (d >= rad + 0.51f) {
        ASSERT_EQ(c, painttest::kPaper) << x << "," << y;
      } else if (c != kBlue && c != painttest::kPaper) {
        ++partial;
      }
    }
  EXPECT_GT(partial, 100);
}

TEST_F(StrokeKernelTest, StickerIsOneStampAHundredTexelsAcrossAtItsRotation) {
  const Vec2 c{80, 60};
  // A turn of 90 takes an offset (x, y) to (-y, x): blue at (12, -12) moves to (12, 12), and green
  // from there to (-12, 12). The offsets stay about 17 texels from the centre, clear of the
  // fringe.
  struct Probe {
    Vec2 offset;
    Color32 at0, at90;
  } probes[] = {
      {{-12, -12}, kRed, kRed},   {{12, -12}, kBlue, kRed},  {{12, 12}, kGreen, kBlue},
      {{-12, 12}, kRed, kGreen},  {{-6, 16}, kRed, kGreen},  {{6, -16}, kBlue, kRed},
  };
  Image upright = Stamp(c, 0), turned = Stamp(c, 90);
  for (const Probe& p : probes) {
    int x = static_cast<int>(c.x + p.offset.x), y = static_cast<int>(c.y + p.offset.y);
    ASSERT_TRUE(mask->CheckPixel(x, y));
    EXPECT_EQ(upright.GetPixel(x, y), p.at0) << p.offset.x << "," << p.offset.y;
    EXPECT_EQ(turned.GetPixel(x, y), p.at90) << p.offset.x << "," << p.offset.y;
  }
  // The stamp is 100 texels across: on a blank canvas it reaches 49 texels out, not 51.
  UseBlankCanvas();
  Image wide = Stamp(c, 0);
  // Texel x spans x to x + 1, so a stamp from 30 to 130 covers texels 30 to 129; 29 and 130 are
  // the first ones outside.
  EXPECT_EQ(wide.GetPixel(80 - 49, 50), kRed);
  EXPECT_EQ(wide.GetPixel(80 + 48, 50), kBlue);
  EXPECT_EQ(wide.GetPixel(80 - 51, 50), painttest::kPaper);
  EXPECT_EQ(wide.GetPixel(80 + 50, 50), painttest::kPaper);

  // Through the cover the stamp takes one angle, drawn at random for the press.
  engine::Random::InitState(11);
  float angle = engine::Random::Range(0.f, 360.f);
  Image expected = Stamp(c, angle);
  // Seeding again makes the cover draw the same first number as above, so nothing else may draw
  // one in between.
  engine::Random::InitState(11);
  Image drawn = picture;
  Plumwick::StrokeCover cover(drawn, material);
  cover.Line(c, c, 50);
  EXPECT_EQ(std::vector<Color32>(drawn.pixels().begin(), drawn.pixels().end()),
            std::vector<Color32>(expected.pixels().begin(), expected.pixels().end()));
}

// A sticker's soft rim, semi-transparent over transparent black texels, lays its own colour
// thinner on the paper, never a darker one: red on white stays red to pink, no grey fringe.
TEST_F(StrokeKernelTest, AStickersSoftRimKeepsItsColour) {
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const float d = std::hypot(x + 0.5f - 32, y + 0.5f - 32);
      // Alpha is full up to 24 texels from the centre and zero from 30; at 27 it is 127.
      const auto alpha = static_cast<uint8_t>(255 * std::clamp((30 - d) / 6, 0.f, 1.f));
      sticker.SetPixel(x, y, alpha ? Color32{255, 0, 0, alpha} : Color32{0, 0, 0, 0});
    }
  UseBlankCanvas();
  const Image layer = Stamp({80, 60}, 30);
  int rim = 0, darkened = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 1; x < W; ++x) {
      const Color32 c = layer.GetPixel(x, y);
      // Red over white keeps r at 255 and g equal to b, as in (255, 128, 128). Black mixed in from
      // the clear texels would pull r down.
      darkened += c.r < 254 || std::abs(c.g - c.b) > 1 ? 1 : 0;
      rim += c.g > 10 && c.g < 245 ? 1 : 0;
    }
  EXPECT_GT(rim, 100) << "the fixture has no soft rim to look at";
  EXPECT_EQ(darkened, 0) << "pixels of the rim darker than red over white";
}

TEST_F(StrokeKernelTest, PatternTilesFromTheCanvasOrigin) {
  Use(StrokeKind::Pattern);
  Image layer = picture;
  Plumwick::StrokeCover cover(layer, material);
  cover.Line({70, 55}, {90, 65}, 22);
  int checked = 0;
  for (int y = 40; y < 80; ++y)
    for (int x = 60; x < 100; ++x) {
      // The centre is the middle of the segment, so a disc of radius 20 lies wholly within a
      // stroke of radius 22.
      if (std::hypot(x + 0.5f - 80, y + 0.5f - 60) > 20 || !mask->CheckPixel(x, y)) continue;
      if (outline->shaded().CheckPixel(x, y)) continue;
      ASSERT_EQ(layer.GetPixel(x, y), pattern.GetPixel(x % 5, y % 3)) << x << "," << y;
      ++checked;
    }
  EXPECT_GT(checked, 1000);
}

TEST_F(StrokeKernelTest, BrushStampsItsTextureTintedAlongTheSegment) {
  UseBlankCanvas();
  Use(StrokeKind::Brush);
  material.SetColor("_Color", {0, 0, 1, 1});
  Image layer = picture;
  Plumwick::StrokeCover cover(layer, material);
  cover.Line({66, 60}, {94, 60}, 12);
  // Opaque in the middle of the stamp, fading at its rim, nothing past it.
  EXPECT_EQ(layer.GetPixel(80, 60), kBlue);
  EXPECT_EQ(layer.GetPixel(66, 62), kBlue);
  // This texel's centre is 10.5 from the line, 0.875 of the radius, where one stamp has an alpha
  // of about 0.19. Blue over white lowers red and leaves blue at 255.
  Color32 rim = layer.GetPixel(80, 60 + 10);
  EXPECT_GT(rim.r, 0);
  EXPECT_LT(rim.r, 255);
  EXPECT_EQ(rim.b, 255);
  EXPECT_EQ(layer.GetPixel(80, 60 + 13), painttest::kPaper);
  EXPECT_EQ(layer.GetPixel(94 + 13, 60), painttest::kPaper);
}

TEST_F(StrokeKernelTest, BrushJointsDoNotBuildUp) {
  UseBlankCanvas();
  Use(StrokeKind::Brush);
  material.SetColor("_Color", {0, 0, 1, 1});
  // A stroke is a dot, then each move draws from the new point back to the previous one.
  Image chained = picture, single = picture;
  Plumwick::StrokeCover chain(chained, material);
  chain.Line({30, 60}, {30, 60}, 12);
  // Neighbouring segments overlap around each shared point. Blending them one over another would
  // make the soft rim denser there than in the single stroke.
  for (int i = 1; i <= 10; ++i) chain.Line({30.f + 10 * i, 60}, {30.f + 10 * (i - 1), 60}, 12);
  Plumwick::StrokeCover once(single, material);
  once.Line({30, 60}, {30, 60}, 12);
  once.Line({130, 60}, {30, 60}, 12);
  for (int y = 46; y < 74; ++y)
    for (int x = 30; x < 130; ++x) ASSERT_NEAR(chained.GetPixel(x, y).r, single.GetPixel(x, y).r, 6) << x << "," << y;
}

TEST_F(StrokeKernelTest, GlitterSparklesTheSameWayWhereverItIsRedrawn) {
  Use(StrokeKind::Glitter);
  material.SetColor("_Color", {0.2f, 0.4f, 0.9f, 1});
  Image once = picture, twice = picture;
  Plumwick::StrokeCover(once, material).Line({60, 60}, {100, 60}, 15);
  Plumwick::StrokeCover overlapping(twice, material);
  overlapping.Line({60, 60}, {85, 60}, 15);
  overlapping.Line({75, 60}, {100, 60}, 15);
  overlapping.Line({100, 60}, {60, 60}, 15);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // This is the distance to the segment; stopping at 14.4 leaves out the edge of the 15
      // radius.
      float d = std::hypot(x + 0.5f - std::clamp(x + 0.5f, 60.f, 100.f), y + 0.5f - 60);
      if (d < 14.4f) {
        ASSERT_EQ(once.GetPixel(x, y), twice.GetPixel(x, y)) << x << "," << y;
      }
    }

  // The base colour on average, broken up, with a few bright sparkles.
  Color32 base = Color32::From({0.2f, 0.4f, 0.9f, 1});
  double sumB = 0, sumSq = 0;
  int n = 0, bright = 0;
  for (int y = 50; y < 70; ++y)
    for (int x = 62; x < 98; ++x) {
      if (!mask->CheckPixel(x, y) || outline->shaded().CheckPixel(x, y)) continue;
      Color32 c = once.GetPixel(x, y);
      sumB += c.b, sumSq += double(c.b) * c.b, ++n;
      // Base red is 51, so a sparkle needs more than 131. At most 720 texels are sampled, which
      // keeps sparkles under 60.
      if (c.r > base.r + 80) ++bright;
    }
  double mean = sumB / n, spread = std::sqrt(sumSq / n - mean * mean);
  EXPECT_NEAR(mean, base.b, 0.15 * base.b);
  EXPECT_GT(spread, 6);
  EXPECT_GT(bright, 0);
  EXPECT_LT(bright, n / 12);
}

TEST_F(StrokeKernelTest, NothingIsPaintedWithoutARegionOrATexture) {
  Image layer = picture;
  Plumwick::StrokeCover cover(layer, material);
  Use(StrokeKind::Plain);
  // The point is 30 from the centre, between the radii 28 and 40, so no region is pressed.
  material.SetTexture("_MaskTex", &fill->FillMask({80, 60 + 30}));  // on the ring
  EXPECT_TRUE(cover.Line({80, 60}, {90, 60}, 30).empty());
  material.SetTexture("_MaskTex", &fill->FillMask({80, 60}));
  Use(StrokeKind::Pattern);
  // The cast tells SetTexture which pointer type is meant, since it also takes masks and outlines.
  material.SetTexture("_PatterneTex", static_cast<const Image*>(nullptr));
  EXPECT_TRUE(cover.Line({80, 60}, {90, 60}, 30).empty());
  EXPECT_EQ(std::vector<Color32>(layer.pixels().begin(), layer.pixels().end()),
            std::vector<Color32>(picture.pixels().begin(), picture.pixels().end()));
}

}  // namespace
