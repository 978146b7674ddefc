// The saved painting's name and bytes, and the finished picture the composite material makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/io/AppPaths.h"
#include "engine/io/Files.h"
#include "engine/render/Png.h"
#include "paint/ArtworkFile.h"
#include "paint/CompositeMaterial.h"
#include "paint/OutlinePicture.h"
#include "paint/FileSizeLimit.h"
#include "paint/PaintPictures.h"
#include "support/TestPaths.h"

namespace {

using engine::Color32;
using engine::Image;
using Plumwick::ArtworkFile;
using Plumwick::CompositeMaterial;

// PathFor accepts just the kinds "full" and "empty"; others, even "../full", give nullopt, so a
// kind cannot steer the path out of MyCreation. Id 0 is valid.
TEST(ArtworkFileTest, EachCatalogPictureHasItsOwnFileAndOtherKindsNone) {
  const std::string data = engine::AppPaths::persistentDataPath();
  struct Case {
    std::string kind;
    int id;
    std::optional<std::string> path;
  } cases[] = {
      {"full", 3, data + "/MyCreation/image_full_3.png"},
      {"empty", 3, data + "/MyCreation/image_empty_3.png"},
      {"full", 0, data + "/MyCreation/image_full_0.png"},
      {"empty", 12, data + "/MyCreation/image_empty_12.png"},
      {"glow", 3, std::nullopt},
      {"", 3, std::nullopt},
      {"../full", 3, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ArtworkFile::PathFor(c.kind, c.id), c.path) << c.kind << " " << c.id;
}

TEST(ArtworkFileTest, WritesTheWholePictureIntoAFolderMadeOnTheWay) {
  testsupport::TempDir dir;
  const std::string path = dir.str() + "/MyCreation/image_full_1.png";
  // Unequal, odd sides make a swapped width and height or a row padding mistake visible.
  Image picture = painttest::RandomPicture(301, 217, 0.1, 6, 9);
  std::string error;
  // The assert must stop the test here on failure, because the optional from ReadAllBytes is
  // dereferenced below without a check.
  ASSERT_TRUE(ArtworkFile::Write(path, picture, error)) << error;
  Image back;
  ASSERT_TRUE(engine::DecodePng(*engine::Files::ReadAllBytes(path), back));
  ASSERT_EQ(back.width(), 301);
  ASSERT_EQ(back.height(), 217);
  // This form of std::equal takes its length from the first range alone, so the size asserts above
  // keep it from reading past the end of picture.
  EXPECT_TRUE(std::equal(back.pixels().begin(), back.pixels().end(), picture.pixels().begin(),
                         [](Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }));
  EXPECT_EQ(engine::Files::List(dir.str() + "/MyCreation"), std::vector<std::string>{"image_full_1.png"});
}

TEST(ArtworkFileTest, AWriteThatFailsLeavesTheOldFileAndNoOther) {
  testsupport::TempDir dir;
  const std::string path = dir.str() + "/MyCreation/image_full_1.png";
  std::string error;
  ASSERT_TRUE(ArtworkFile::Write(path, Image(8, 8, {1, 2, 3, 255}), error));
  const auto old = engine::Files::ReadAllBytes(path);
  {
    // The picture is 200 x 200 x 4 = 160,000 bytes raw against a limit of 1024, so the write has
    // to fail partway. The braces confine the limit to this one write.
    painttest::FileSizeLimit fullDisk(1024);
    EXPECT_FALSE(ArtworkFile::Write(path, painttest::RandomPicture(200, 200, 0.3, 0, 2), error));
  }
  // Checked before the next call, which is handed the same string and could fill it itself.
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(ArtworkFile::Write(path, Image(), error)) << "an empty picture is not written";
  EXPECT_EQ(engine::Files::ReadAllBytes(path), old);
  std::vector<std::string> everything;
  // directory_iterator also returns names that start with a dot, so a leftover temporary file
  // cannot hide.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "MyCreation"))
    everything.push_back(entry.path().filename().string());
  EXPECT_EQ(everything, std::vector<std::string>{"image_full_1.png"}) << "no half-written file is left";
}

// The outline's lines over a paint layer that has paint where the lines were (a stretched
// painting): every line texel comes from the outline, every other from the paint.
TEST(CompositeMaterialTest, TheFinishedPictureIsThePaintWithTheLinesLaidOver) {
  const Image lines = painttest::RandomPicture(150, 97, 0.2, 12, 4);
  const Plumwick::OutlinePicture outline(lines, painttest::kTolerance);
  Image paint(150, 97);
  std::mt19937 rng(5);
  // Red and green vary per texel from a fixed seed, so a misplaced texel is likely to be caught
  // and a failure repeats on the next run.
  for (Color32& t : paint.pixels()) t = {static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), 7, 255};
  CompositeMaterial material;
  ASSERT_TRUE(material.SetTexture("_MainTex", &paint));
  ASSERT_TRUE(material.SetTexture("_OutlineTex", &outline));
  // The composite material has no mask slot, so a name that the stroke material knows is refused
  // here.
  EXPECT_FALSE(material.SetTexture("_MaskTex", &paint));

  Image finished;
  material.Blit(finished);
  ASSERT_EQ(finished.width(), 150);
  ASSERT_EQ(finished.height(), 97);
  int lineTexels = 0;
  for (int y = 0; y < 97; ++y)
    for (int x = 0; x < 150; ++x) {
      // A texel counts as line when the outline's fillable mask does not hold it.
      const bool line = !outline.fillable().CheckPixel(x, y);
      lineTexels += line;
      const Color32 want = line ? lines.GetPixel(x, y) : paint.GetPixel(x, y), got = finished.GetPixel(x, y);
      ASSERT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b && got.a == want.a) << x << ", " << y;
    }
  // Out of 150 x 97 = 14,550 texels, over 1000 must be line, or the loop would have proved little
  // about the overlay.
  EXPECT_GT(lineTexels, 1000);
}

TEST(CompositeMaterialTest, WithoutAPaintLayerThePictureIsEmptyAndAnOutlineOfAnotherSizeIsNotLaid) {
  CompositeMaterial material;
  // Starting at 4 x 4 shows that Blit empties the picture itself, rather than leaving it
  // untouched.
  Image finished(4, 4);
  material.Blit(finished);
  EXPECT_TRUE(finished.empty());

  // The outline is 10 wide and the paint 12. Were the black outline laid anyway, the red at (0, 0)
  // would be 0 instead of 200.
  const Plumwick::OutlinePicture outline(Image(10, 10, {0, 0, 0, 255}), painttest::kTolerance);
  Image paint(12, 10, {200, 100, 50, 255});
  material.SetTexture("_MainTex", &paint);
  material.SetTexture("_OutlineTex", &outline);
  material.Blit(finished);
  EXPECT_EQ(finished.GetPixel(0, 0).r, 200);
}

}  // namespace
