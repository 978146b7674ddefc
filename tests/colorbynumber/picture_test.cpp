// The level picture: regions cut into meshes below the 16-bit index limit, images reused
// from level to level, the highlight of the selected colour, taps turned into level pixels
// and the fit and maximum zoom of a level in its area.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CbnFixtures.h"
#include "colorbynumber/game/HighlightTexture.h"
#include "colorbynumber/game/PictureArea.h"
#include "colorbynumber/game/PictureCreator.h"
#include "colorbynumber/game/PictureImage.h"
#include "colorbynumber/game/PictureScrollArea.h"
#include "colorbynumber/game/PictureThumbnail.h"
#include "colorbynumber/levels/LevelSaveData.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick::PictureColoring {
namespace {

using cbntest::LevelBuilder;

// A level of regions with these point counts (one triangle each, enough for the batching).
LevelDataPtr LevelOfPoints(const std::vector<size_t>& counts) {
  // The points are all at the origin and the bounds are left unset, as batching looks at counts.
  // Counts given to this helper should be at least 3, because the triangle uses points 0 to 2.
  auto geometry = std::make_shared<LevelFileData>();
  geometry->imageWidth = geometry->imageHeight = 100;
  geometry->colors = {engine::Color::white()};
  for (size_t n : counts) {
    Region region;
    // The id is the position in the list, which is how the regions are looked up elsewhere in
    // these tests.
    region.id = static_cast<int32_t>(geometry->regions.size());
    region.colorIndex = 0;
    const std::vector<engine::Vec2> points(n);
    const int32_t triangle[] = {0, 1, 2};
    geometry->AddRegion(region, points, triangle);
  }
  auto level = std::make_shared<LevelData>();
  level->SetLevelFileData(geometry);
  return level;
}

// Goes through the file bytes, so the picture gets geometry as the parser delivers it, with
// inclusive bounds and points relative to the region.
LevelDataPtr LevelOf(const LevelBuilder& builder) {
  auto level = std::make_shared<LevelData>();
  level->SetLevelFileData(cbntest::Parse(builder.Bytes())->data);
  return level;
}

// Gives each test a picture creator on an overlay canvas. The world member is built before the
// constructor body, so it is there when the first object is created.
class PictureTest : public ::testing::Test {
 protected:
  PictureTest() {
    canvas = cbntest::OverlayCanvas();
    engine::Object* object = engine::Object::Create("picture_creator", canvas);
    object->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({100, 100});
    creator = object->AddComponent<PictureCreator>();
  }
  // Which images are switched on, in list order: the batches, with the highlight after the last
  // one in use.
  std::vector<bool> Enabled() const {
    std::vector<bool> on;
    for (const auto& image : creator->pictureImages) on.push_back(image->enabled());
    return on;
  }

  cbntest::EngineWorld world;
  engine::Object* canvas = nullptr;
  PictureCreator* creator = nullptr;
  std::shared_ptr<engine::Texture> hatch = std::make_shared<engine::Texture>(engine::Image(16, 16));
};

// At list size a line four level pixels wide is under a pixel across: the thumbnail keeps it
// whole in every row, grey where it falls between pixels, instead of dropping or dotting it.
TEST(PictureThumbnailTest, AThinLineStaysWholeAtListSize) {
  // The gap from x 510 to 514 is the line. At 200 pixels a thumbnail pixel covers 5.12 level
  // pixels, so the line is about 0.78 wide and straddles columns 99 and 100.
  LevelBuilder builder(1024, 1024);
  builder.Color(230, 80, 60).Rect(0, 0, 0, 510, 1024).Rect(0, 514, 0, 510, 1024);
  const LevelDataPtr level = LevelOf(builder);
  const engine::Image thumbnail = PictureThumbnail::Render(*level, 200);
  ASSERT_EQ(thumbnail.width(), 200);
  for (int y = 0; y < 200; ++y) {
    int darkest = 255;
    // Takes the darkest of a few columns around the line, as its ink is split over two of them.
    // Black over 0.39 of a white pixel gives about 155, just under the limit of 160.
    for (int x = 95; x <= 105; ++x) darkest = std::min<int>(darkest, thumbnail.GetPixel(x, y).r);
    ASSERT_LT(darkest, 160) << "the line is broken in row " << y;
    EXPECT_EQ(thumbnail.GetPixel(50, y).r, 255) << "uncoloured regions are white";
  }
}

// Regions are never split, so a batch breaks only between two of them. 20000 + 30000 leaves no
// room for 15000 more, although 65000 would still fit a 16-bit index: the limit tested is 60000.
// The region of 70000 goes over it alone, and the next batch starts from zero, so both small ones
// share it.
TEST_F(PictureTest, RegionsAreCutIntoMeshesOfAtMostSixtyThousandPoints) {
  struct Case {
    const char* name;
    std::vector<size_t> points;
    std::vector<std::pair<int32_t, int32_t>> batches;  // first region, count
  };
  const Case cases[] = {
      {"two fit, the third starts a batch", {20000, 30000, 15000}, {{0, 2}, {2, 1}}},
      {"exactly sixty thousand fit", {30000, 30000, 1}, {{0, 2}, {2, 1}}},
      {"an oversized region gets a batch of its own", {70000, 10, 10}, {{0, 1}, {1, 2}}},
      {"no regions, no batch", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<int32_t, int32_t>> got;
    for (const auto& b : PictureCreator::MakeBatches(c.points)) got.emplace_back(b.first, b.count);
    EXPECT_EQ(got, c.batches);
  }
}

// Two batches and the highlight make three images. The first also draws the background, hence 4
// extra vertices; a second background would cover the first batch. The highlight spans all three
// regions, whatever their batch.
TEST_F(PictureTest, ALevelGetsItsBatchesAndTheHighlightAndASmallerOneReusesTheImages) {
  creator->Setup(LevelOfPoints({20000, 30000, 15000}), hatch);
  ASSERT_EQ(creator->pictureImages.size(), 3u);
  PictureImage* first = creator->pictureImages[0].get();
  PictureImage* second = creator->pictureImages[1].get();
  PictureImage* highlight = creator->pictureImages[2].get();
  EXPECT_EQ(first->regions().size(), 2u);
  EXPECT_TRUE(first->createBackground());
  // The batch's first region is number 2 of the level; without this offset, its regions would take
  // the colours of regions 0 and up.
  EXPECT_EQ(second->regionIndexOffset(), 2);
  EXPECT_EQ(second->regions().size(), 1u);
  EXPECT_FALSE(second->createBackground());
  EXPECT_TRUE(highlight->displaySelectedRegions());
  EXPECT_EQ(highlight->regions().size(), 3u);
  EXPECT_EQ(highlight->mainTexture(), hatch.get());
  EXPECT_EQ(first->Vertices().size(), 4u + 50000u);

  // One region needs one batch, and without a hatch there is no highlight. The spare images are
  // disabled, not destroyed, so a bigger level can use them again.
  creator->Setup(LevelOfPoints({10}), nullptr);
  ASSERT_EQ(creator->pictureImages.size(), 3u) << "the images are kept";
  EXPECT_EQ(creator->pictureImages[0].get(), first);
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(first->Vertices().size(), 4u + 10u);
}

// Region 0 has colour 0 and region 1 has colour 2; colour 1 has no region, so mixing up region and
// colour indices shows here.
TEST_F(PictureTest, TheSelectedColourIsHighlightedUntilItsRegionsAreColoured) {
  LevelBuilder builder(8, 4);
  builder.Color(255, 0, 0).Color(0, 0, 255).Color(0, 200, 0).Rect(0, 0, 0, 4, 4).Rect(2, 4, 0, 4, 4);
  const LevelDataPtr level = LevelOf(builder);
  creator->Setup(level, hatch);
  creator->SetSelectedColor(2);
  PictureImage* normal = creator->pictureImages[0].get();
  PictureImage* highlight = creator->pictureImages[1].get();
  // Vertices: 4 of the background, 4 of region 0, 4 of region 1.
  auto colourOf = [&](size_t region) { return normal->Vertices()[4 + 4 * region].color; };
  const engine::Color32 white{255, 255, 255, 255}, black{0, 0, 0, 255};
  EXPECT_EQ(colourOf(0), white);
  EXPECT_EQ(colourOf(1), white) << "under the opaque hatch";
  // Four vertices are region 1 alone. Its second corner is at level x 4 + 4 = 8, and dividing by
  // the tile's side keeps the hatch the same size in every region.
  ASSERT_EQ(highlight->Vertices().size(), 4u);
  EXPECT_FLOAT_EQ(highlight->Vertices()[1].uv.x, 8.f / HighlightTexture::Side) << "the hatch repeats every tile";

  // The save data must hold the region before the creator is told, since the call carries an id
  // and no colour. The region then takes its palette colour and leaves the highlight.
  level->LevelSaveData()->coloredRegions.Add(1);
  creator->RegionColored(1);
  EXPECT_EQ(colourOf(1), (engine::Color32{0, 200, 0, 255}));
  EXPECT_TRUE(highlight->Vertices().empty());

  // Without a highlight texture (thumbnails) the selected regions are left out: black.
  level->LevelSaveData()->coloredRegions.Clear();
  creator->Setup(level, nullptr);
  creator->SetSelectedColor(2);
  EXPECT_EQ(colourOf(1), black);
  // A selection change recolours only the colours concerned, and comes out as a rebuild would.
  creator->SetSelectedColor(0);
  // Copies the colours, so that the ones changed in place can be compared with those of a full
  // rebuild.
  auto colours = [&] {
    std::vector<engine::Color32> all;
    for (const engine::Vertex& v : normal->Vertices()) all.push_back(v.color);
    return all;
  };
  const auto changed = colours();
  normal->Rebuild();
  EXPECT_EQ(colours(), changed);
  EXPECT_EQ(colourOf(0), black);
  EXPECT_EQ(colourOf(1), white);
}

// Colouring a region happens at every tap, so it must not rebuild the mesh of a large level. An
// unchanged mesh version with the new colour in the drawn vertices shows the in-place path.
TEST_F(PictureTest, ARecolouredRegionReachesTheDrawnMeshWithoutARebuild) {
  LevelBuilder builder(8, 4);
  builder.Color(255, 0, 0).Rect(0, 0, 0, 4, 4).Rect(0, 4, 0, 4, 4);
  const LevelDataPtr level = LevelOf(builder);
  creator->Setup(level, nullptr);
  PictureImage* normal = creator->pictureImages[0].get();
  const engine::Affine2 world{2, 0, 0, 2, 10, 0};
  // This first call makes the world mesh; without it the later one would build it fresh and prove
  // nothing about updating.
  normal->WorldMesh(world, {255, 255, 255, 255});
  const long version = normal->meshVersion();
  level->LevelSaveData()->coloredRegions.Add(1);
  creator->RegionColored(1);
  const engine::ui::WorldGeometry drawn = normal->WorldMesh(world, {255, 255, 255, 255});
  EXPECT_EQ(normal->meshVersion(), version) << "recoloured in place";
  // Vertex 4 + 4 is the first of region 1, after the background and region 0. Region 0 shares its
  // colour but is not coloured yet, so it stays white.
  EXPECT_EQ(drawn.vertices[4 + 4].color, (engine::Color32{255, 0, 0, 255}));
  EXPECT_EQ(drawn.vertices[4].color, (engine::Color32{255, 255, 255, 255}));
  // The scaled and shifted position must survive the colour update.
  EXPECT_EQ(drawn.vertices[4 + 4].position, world.Apply(normal->Vertices()[4 + 4].position));
}

// The picture covers 300 up to but not including 700 on both axes. A tap at 300 + 9.99 * 40 is
// still pixel 9, while 700 would be pixel 10 of 10.
TEST_F(PictureTest, TapsBecomeLevelPixelsInsideThePictureOnly) {
  engine::Object* view = engine::Object::Create("PictureScrollArea", canvas);
  view->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({400, 400});
  auto* scroll = view->AddComponent<PictureScrollArea>();
  scroll->content = engine::Object::Create("Content", view)->AddComponent<engine::ui::RectTransform>();
  scroll->content->SetSizeDelta({400, 400});
  auto* area = view->AddComponent<PictureArea>();
  area->pictureScrollArea = scroll;
  area->Initialize();
  // A 10 x 10 level fitted at 40 screen pixels per level pixel, its lower-left at (300, 300).
  area->pictureContainer->SetSizeDelta({10, 10});
  // Ten level pixels at scale 40 make 400 screen pixels, the size of the view.
  area->pictureContainer->gameObject()->localScale = {40, 40, 1};
  area->pictureContainer->gameObject()->SetActive(true);
  struct Case {
    engine::Vec2 screen;
    bool inside;
    int32_t x, y;
  };
  const Case cases[] = {
      {{300 + 0.9f * 40, 300 + 0.2f * 40}, true, 0, 0},
      {{300 + 9.99f * 40, 300 + 5.5f * 40}, true, 9, 5},
      {{700, 500}, false, 0, 0},  // the right edge
      {{500, 700}, false, 0, 0},  // the top edge
      {{299, 500}, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "," << c.screen.y);
    // Starting at -1 makes a call that returns true without writing the pixel fail.
    int32_t x = -1, y = -1;
    EXPECT_EQ(area->ScreenToPixel(c.screen, x, y), c.inside);
    if (c.inside) {
      EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y));
    }
  }
}

// The fit is the smaller of the two ratios: 1000 / 2000 and 1600 / 2000 give 0.5. Small levels are
// enlarged, 500 into 1000 giving 2.
TEST_F(PictureTest, ALevelFitsItsAreaAndZoomsToBeyondPixelSize) {
  EXPECT_FLOAT_EQ(PictureArea::Fit({1000, 1600}, 2000, 2000), 0.5f);
  // The added 2 is 1 / 0.5, the zoom that brings a picture fitted at half size back to full size.
  EXPECT_FLOAT_EQ(PictureArea::MaxZoomFor(4, 0.5f, 1), 4 + 2);
  EXPECT_FLOAT_EQ(PictureArea::Fit({1000, 1000}, 500, 2000), 0.5f) << "a tall picture stays inside too";
  EXPECT_FLOAT_EQ(PictureArea::Fit({1000, 1000}, 500, 500), 2);
  // Here 0 + 1 / 2 would be 0.5, below the smallest zoom of 1, so the result has to be raised.
  EXPECT_GE(PictureArea::MaxZoomFor(0, 2, 1), 1) << "never below the smallest zoom";
}

}  // namespace
}  // namespace Plumwick::PictureColoring
