// Reading the picture catalog: the shipped file, broken and partial files, and pictures
// read only when needed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/ImageManager.h"
#include "common/Thumbnail.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/AppPaths.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/render/Png.h"
#include "support/TestPaths.h"

using namespace Plumwick;

namespace {

// Each test gets its own empty temporary folder as the assets folder, so a catalog or picture
// exists only if the test writes it there. The assets path, the catalog instance and the log sinks
// are shared by the whole process, which is why SetUp and TearDown both put them in a known state.
class CatalogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = engine::AppPaths::assetsPath();
    engine::AppPaths::SetAssetsFolder(assets.str());
    ImageManager::instance.reset();
    ImageManager::RegisterCatalogPrefab();
    // The sink captures this fixture and copies each line, because the string_view it is handed
    // need not outlive the call.
    sink = engine::Log::AddSink([this](engine::LogLevel, std::string_view l) { log.emplace_back(l); });
  }
  void TearDown() override {
    // Must go before the fixture does, or a later log line would be written into a destroyed
    // vector.
    engine::Log::RemoveSink(sink);
    engine::AppPaths::SetAssetsFolder(previous);
    ImageManager::instance.reset();
  }
  // An ofstream does not create folders, so the parent is made first. The stream is a temporary
  // that closes at the end of the statement, so the text is on disk before the test reads it back.
  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((assets.path() / relative).parent_path());
    std::ofstream(assets.path() / relative) << text;
  }
  // Builds the catalog through its registered prefab. The result is null when the catalog file
  // cannot be read.
  engine::Object* MakeCatalog() {
    return engine::Object::Instantiate(engine::Resources::LoadPrefab(ImageManager::ResourceName));
  }
  bool Logged(const std::string& part) const {
    for (auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  // Declared first and so destroyed last. By then TearDown has removed the sink, so nothing logged
  // while the engine shuts down can reach the destroyed log.
  engine::Engine engine;
  testsupport::TempDir assets;
  std::string previous;
  std::vector<std::string> log;
  int sink = 0;
};

TEST_F(CatalogTest, ReadsTheThreeListsWithTheirFlags) {
  // Between them the entries set each flag in one place and leave it out in another: a flag left
  // out reads as false, and a URL left out reads as DefaultURL.
  Write(ImageManager::CatalogPath, R"({
    "coloringImage": [{"image": "a.png", "LockedCoin": true}, {"image": "b.png", "Ads": true, "URL": "https://x.y/z"}],
    "emptyImage": [{"image": "c.png", "LockedAds": true}],
    "glowImages": [{"image": "g.png", "LockedCoin": true, "Ads": true}]})");
  ASSERT_TRUE(MakeCatalog());
  ASSERT_TRUE(ImageManager::instance);
  const ImageManager& catalog = *ImageManager::instance;
  ASSERT_EQ(catalog.coloringImage.size(), 2u);
  EXPECT_TRUE(catalog.coloringImage[0].LockedCoin);
  EXPECT_FALSE(catalog.coloringImage[0].Ads);
  EXPECT_EQ(catalog.coloringImage[0].URL, ImageManager::DefaultURL);
  EXPECT_EQ(catalog.coloringImage[1].URL, "https://x.y/z");
  EXPECT_TRUE(catalog.emptyImage.at(0).LockedAds);
  EXPECT_TRUE(catalog.glowImages.at(0).LockedCoin);
  EXPECT_EQ(catalog.glowImages[0].GlowImage.path(), "g.png");
  // The glow list has one entry, so 1 is just past its end, and -1 lies before the start of any
  // list. Both lookups give null instead of reading out of range.
  EXPECT_EQ(catalog.GlowImage(1), nullptr);
  EXPECT_EQ(catalog.FullImage(-1), nullptr);
}

TEST_F(CatalogTest, MissingOrBrokenFileGivesNoCatalogAndALogLine) {
  // Nothing has been written yet, so this is the case of a missing file, which has its own wording
  // in the log.
  EXPECT_EQ(MakeCatalog(), nullptr);
  EXPECT_TRUE(Logged("not readable: missing"));
  // An empty text, one cut off after its first brace, and two that are valid JSON but whose top
  // level is not an object.
  for (const char* text : {"", "{", "[1, 2]", "\"text\""}) {
    Write(ImageManager::CatalogPath, text);
    // Cleared each time so that every text has to produce its own line.
    log.clear();
    EXPECT_EQ(MakeCatalog(), nullptr) << text;
    EXPECT_TRUE(Logged("not readable")) << text;
  }
  EXPECT_FALSE(ImageManager::instance);
}

TEST_F(CatalogTest, EntriesOfTheWrongShapeKeepTheirPlaceSoIdsNeverShift) {
  // An id is a position in the list. The number 7 and the entry with a numeric image become
  // entries without a picture rather than being dropped, so x.png keeps id 2. Dropping them would
  // move it to 0 and make stored ids point at other pictures.
  const auto lists = ImageManager::Parse(R"({"coloringImage": [7, {"image": 3, "LockedCoin": "yes"}, {"image": "x.png"}],
                                            "emptyImage": {"not": "a list"}})");
  ASSERT_TRUE(lists);
  ASSERT_EQ(lists->coloringImage.size(), 3u);
  EXPECT_FALSE(lists->coloringImage[0].OriginImage);
  EXPECT_FALSE(lists->coloringImage[1].LockedCoin);
  EXPECT_EQ(lists->coloringImage[2].OriginImage.path(), "x.png");
  EXPECT_TRUE(lists->emptyImage.empty());
}

TEST_F(CatalogTest, ASecondCatalogDestroysItself) {
  Write(ImageManager::CatalogPath, R"({"coloringImage": []})");
  engine::Object* first = MakeCatalog();
  // A Ref is used because it turns false once its object is destroyed, where a plain pointer would
  // dangle. The check waits for a whole frame to pass.
  engine::Ref<engine::Object> second = MakeCatalog();
  engine.BeginFrame(0.02f);
  engine.EndFrame();
  EXPECT_EQ(ImageManager::instance->gameObject(), first);
  EXPECT_FALSE(second);
}

TEST_F(CatalogTest, PicturesAreReadWhenNeededAndAMissingOneLogsOnce) {
  engine::Image picture(1024, 768, engine::Color32{10, 20, 30, 255});
  ASSERT_TRUE(engine::Files::WriteAllBytes(assets.str() + "/p.png", engine::EncodePng(picture)));
  CatalogPicture present("p.png"), missing("nope.png");
  auto full = present.texture();
  ASSERT_TRUE(full);
  EXPECT_EQ(full->width(), 1024);
  EXPECT_EQ(present.texture(), full) << "kept while someone holds it";
  auto thumbnail = present.thumbnail();
  // One halving takes 1024 x 768 to 512 x 384, which already fits the limit.
  EXPECT_EQ(thumbnail->width(), 512);
  EXPECT_EQ(thumbnail->height(), 384);
  EXPECT_EQ(missing.texture(), nullptr);
  EXPECT_EQ(missing.thumbnail(), nullptr);
  EXPECT_EQ(missing.sprite(), nullptr);
  int lines = 0;
  // The missing picture was asked for three times above, as texture, thumbnail and sprite, yet
  // only one line may name it.
  for (auto& l : log) lines += l.find("nope.png") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST(ThumbnailTest, HalvesByAveragingAndKeepsProportions) {
  engine::Image stripes(8, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) stripes.SetPixel(x, y, x % 2 ? engine::Color32{0, 0, 0, 255} : engine::Color32{200, 100, 50, 255});
  const engine::Image half = MakeThumbnail(stripes, 4);
  ASSERT_EQ(half.width(), 4);
  ASSERT_EQ(half.height(), 2);
  EXPECT_EQ(half.GetPixel(1, 1), (engine::Color32{100, 50, 25, 255}));
  // Halving 1000 gives 500, which is under 512, and the result stays there instead of being scaled
  // up to the limit.
  const engine::Image odd = MakeThumbnail(engine::Image(1000, 300), 512);
  EXPECT_EQ(odd.width(), 500);
  EXPECT_EQ(odd.height(), 150);
  // One halving of 1500 leaves 750, still too wide, and a second would give 375. The result must
  // be exactly 512, so halving alone is not enough here.
  const engine::Image between = MakeThumbnail(engine::Image(1500, 1500), 512);
  EXPECT_EQ(between.width(), 512);
  EXPECT_EQ(MakeThumbnail(engine::Image(300, 200), 512).width(), 300);
}

}  // namespace
