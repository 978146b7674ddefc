// Saving a finished picture to the gallery and sharing it: the names read from the clock,
// the pictures handed over, unreadable textures, failures told to the parent, and the share
// folder cleared of its top-level PNG files only.
#include "share/ShareManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlRenderDevice.h"
#include "engine/core/Object.h"
#include "engine/io/AppPaths.h"
#include "engine/render/Graphics.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "platform/RecordingMediaGallery.h"
#include "platform/RecordingNativeShare.h"
#include "platform/RecordingShinecraft.h"
#include "share/ShareChooser.h"
#include "share/ShareTestSupport.h"
#include "ui/Toast.h"
#include "support/TestPaths.h"

using namespace Plumwick;
using namespace sharetest;
using engine::Color32;

namespace {

// The zero alpha of kClear tests that transparency, not just colour, survives the trip through
// PNG.
constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kSky{90, 160, 250, 255}, kClear{0, 0, 0, 0};

// A 5 x 3 picture with a different texel in each corner (row 0 at the bottom).
std::shared_ptr<engine::Texture> Picture() {
  // Neither square nor symmetrical: red sits bottom-left, green top-right, the clear texel
  // bottom-right, and the top-left stays sky. A picture saved upside down would have red at (0,
  // 2), where sky is expected, so flips and mirrorings show up in the comparison.
  engine::Image image(5, 3, kSky);
  image.SetPixel(0, 0, kRed);
  image.SetPixel(4, 2, kGreen);
  image.SetPixel(4, 0, kClear);
  return std::make_shared<engine::Texture>(std::move(image));
}

// EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
// nothing. After a failed decode the caller goes on with whatever the image holds, and the size
// check in ExpectSamePixels then stops the comparison.
engine::Image Decoded(const std::vector<uint8_t>& png) {
  engine::Image image;
  EXPECT_TRUE(engine::DecodePng(png, image));
  return image;
}

// The sizes are fatal checks because the loop reads got at the coordinates of want. A fatal
// failure leaves this helper only; the calling test carries on.
void ExpectSamePixels(const engine::Image& got, const engine::Image& want) {
  ASSERT_EQ(got.width(), want.width());
  ASSERT_EQ(got.height(), want.height());
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x) EXPECT_EQ(got.GetPixel(x, y), want.GetPixel(x, y)) << x << ", " << y;
}

// The gallery name uses a twelve-hour clock without a morning or afternoon mark and a two-digit
// year: 13:05:09 becomes 01-05-09, and half past midnight becomes 12-30-00. The share name puts
// the date first, with a four-digit year and a 24-hour clock, and carries its own .png ending,
// which the gallery name lacks.
TEST(ShareNamesTest, GalleryAndShareFileNamesReadTheLocalClock) {
  struct Case { std::tm now; const char* gallery; const char* share; };
  const Case cases[] = {
      {LocalTime(2025, 3, 4, 13, 5, 9), "My Art 01-05-09_04-03-25", "04-03-2025_13:05:09_My Shared Art.png"},
      {LocalTime(1999, 12, 31, 0, 30, 0), "My Art 12-30-00_31-12-99", "31-12-1999_00:30:00_My Shared Art.png"},
      {LocalTime(2030, 1, 1, 12, 0, 59), "My Art 12-00-59_01-01-30", "01-01-2030_12:00:59_My Shared Art.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShareManager::GalleryName(c.now), c.gallery);
    EXPECT_EQ(ShareManager::ShareFileName(c.now), c.share);
  }
}

// A ShareManager in a scene, with the gallery, the share sheet and the bridge as test
// doubles, a clock stopped at 13:05:09 on 4 March 2025 and a fresh data folder.
class ShareManagerTest : public ::testing::Test {
 protected:
  // The folders are redirected before the component exists, so nothing it looks up can land
  // outside the temporary directory.
  void SetUp() override {
    engine::AppPaths::SetDataFolder(data.str());
    engine::AppPaths::SetCacheFolder((data.path() / "cache").string());
    {
      // The doubles are put in place before the first frame runs. The bridge receives its context
      // when the scene starts, so one assigned after Frames would miss that call and contextsSet
      // would stay 0.
      engine::Engine::ConstructionScope scope;
      share = engine::Object::Create("ShareManager")->AddComponent<ShareManager>();
      share->gallery = gallery;
      share->nativeShare = sheet;
      auto recording = std::make_unique<RecordingShinecraft>();
      // The raw pointer is taken before the move, since recording is empty afterwards. The
      // ShareManager owns the bridge from then on, and the pointer is good for as long as it keeps
      // that object.
      bridge = recording.get();
      share->obj = std::move(recording);
      share->localTime = [] { return LocalTime(2025, 3, 4, 13, 5, 9); };
    }
    Frames(engine, 1);
  }

  // Members are destroyed in reverse order, so the engine goes last, after the log, the fixture's
  // handles on the doubles and the data folder. The bridge and share pointers own nothing.
  engine::Engine engine;
  testsupport::TempDir data;
  std::shared_ptr<RecordingMediaGallery> gallery = std::make_shared<RecordingMediaGallery>();
  std::shared_ptr<RecordingNativeShare> sheet = std::make_shared<RecordingNativeShare>();
  RecordingShinecraft* bridge = nullptr;
  ShareManager* share = nullptr;
  LogLines log;
};

// Two saves under the stopped clock produce the same file name twice. Both are still handed to the
// gallery and both are announced, so the ShareManager itself neither merges nor renames them.
TEST_F(ShareManagerTest, SaveToGalleryPutsThePictureInMyArtAndToastsImageSaved) {
  EXPECT_EQ(ShareManager::instance.get(), share);
  EXPECT_EQ(bridge->contextsSet, 1) << "the bridge gets its context when the scene starts";
  const auto picture = Picture();
  share->SaveToGallery(picture);
  share->SaveToGallery(picture);  // within the same second
  ASSERT_EQ(gallery->saved.size(), 2u);
  for (const auto& saved : gallery->saved) {
    EXPECT_EQ(saved.album, "My Art");
    EXPECT_EQ(saved.fileName, "My Art 01-05-09_04-03-25");
    ExpectSamePixels(Decoded(saved.png), picture->image());
  }
  ASSERT_EQ(bridge->toasts.size(), 2u);
  EXPECT_EQ(bridge->toasts[0].message, "Image Saved");
  EXPECT_EQ(bridge->toasts[0].duration, Shinecraft::LENGTH_SHORT);
  // A readable texture is kept as it is: this compares the pointers, not the pixels.
  EXPECT_EQ(share->SharedTexture, picture);
}

TEST_F(ShareManagerTest, AFailedGallerySaveIsLoggedAndToldToTheParent) {
  // Two different failures: the first picture is readable but the gallery refuses it, the second
  // is null and has no pixels to encode. The log tells them apart, while the parent sees the same
  // long toast for both.
  gallery->failure = "No space left on device";
  share->SaveToGallery(Picture());
  share->SaveToGallery(nullptr);
  EXPECT_TRUE(gallery->saved.empty());
  EXPECT_TRUE(log.Contains("Gallery save failed: No space left on device"));
  EXPECT_TRUE(log.Contains("Gallery save failed: the picture's pixels cannot be read"));
  ASSERT_EQ(bridge->toasts.size(), 2u);
  for (const auto& toast : bridge->toasts) {
    EXPECT_EQ(toast.message, ShareManager::NotSavedMessage);
    EXPECT_EQ(toast.duration, Shinecraft::LENGTH_LONG);
  }
}

// Sharing once deleted every PNG at the top of the data folder, whatever had put it there.
// Share files now live in a folder of their own, and only older share files go from it.
TEST_F(ShareManagerTest, ShareDeletesOnlyItsOwnOlderShareFilesAndOffersTheNewOne) {
  const fs::path root = data.path(), shares = data.path() / "cache" / "share";
  EXPECT_EQ(ShareManager::ShareFolder(), shares.string());
  // The files that must survive: a foreign PNG and the settings at the top of the data folder, and
  // a painting one level down.
  WriteFile(root / "family_photo.png", "a parent's photo");
  WriteFile(root / "settings.json", "{}");
  WriteFile(root / "MyCreation" / "image_full_3.png", "a painting");
  // Deletion goes by the form of the name, in the share folder and at the top of the data folder
  // alike. The two files with two-digit day and month go; holiday.png and the one starting
  // 1-1-2025 do not match and stay.
  WriteFile(shares / "01-01-2025_10:00:00_My Shared Art.png", "old share");
  WriteFile(root / "02-01-2025_10:00:00_My Shared Art.png", "a share of an earlier version");
  WriteFile(shares / "holiday.png", "put here by hand");
  WriteFile(shares / "1-1-2025_10:00:00_My Shared Art.png", "not a name the app writes");
  const auto picture = Picture();
  share->ShareYourArt(picture);

  const std::string name = "04-03-2025_13:05:09_My Shared Art.png";
  // Comparing whole listings catches a stray extra file as well as a missing one. The cache folder
  // is listed here because this fixture puts it inside the data folder.
  EXPECT_EQ(Entries(root), (std::vector<std::string>{"MyCreation", "cache", "family_photo.png", "settings.json"}));
  EXPECT_EQ(Entries(shares), (std::vector<std::string>{name, "1-1-2025_10:00:00_My Shared Art.png", "holiday.png"}));
  EXPECT_TRUE(fs::exists(root / "MyCreation" / "image_full_3.png"));
  const auto bytes = ReadFile(shares / name);
  ASSERT_TRUE(bytes);
  ExpectSamePixels(Decoded({bytes->begin(), bytes->end()}), picture->image());
  ASSERT_EQ(sheet->shared.size(), 1u);
  EXPECT_EQ(sheet->shared[0].filePath, (shares / name).string());
  EXPECT_EQ(sheet->shared[0].chooserTitle, "Select sharing app");
}

TEST_F(ShareManagerTest, AShareFileThatCannotBeWrittenOpensNoSheet) {
  // A plain file stands where a parent directory is needed, so the share folder cannot be created.
  // The cache folder is switched after SetUp, so the share has to look it up at the time of the
  // call for this to take effect.
  WriteFile(data.path() / "blocked", "a file where the cache folder should be");
  engine::AppPaths::SetCacheFolder((data.path() / "blocked" / "cache").string());
  share->ShareYourArt(Picture());
  EXPECT_TRUE(sheet->shared.empty());
  EXPECT_TRUE(log.Contains("Share file not written"));
  ASSERT_EQ(bridge->toasts.size(), 1u);
  EXPECT_EQ(bridge->toasts[0].message, ShareManager::NotSharedMessage);
}

// A render target's pixels live on the GPU (the headless renderer here).
class ShareManagerRenderTest : public ShareManagerTest {
 protected:
  // The device is set before the base SetUp so that it is there when the scene runs its first
  // frame. If it cannot be created, the fatal check returns early with share still null, and the
  // test body is then not run.
  void SetUp() override {
    std::string error;
    device = engine::SdlRenderDevice::CreateOffscreen(32, 32, false, &error);
    ASSERT_TRUE(device) << error;
    engine::Graphics::SetDevice(device.get());
    ShareManagerTest::SetUp();
  }
  // Graphics was given a raw pointer, so it is cleared before the fixture's unique_ptr destroys
  // the device.
  void TearDown() override { engine::Graphics::SetDevice(nullptr); }
  std::unique_ptr<engine::SdlRenderDevice> device;
};

TEST_F(ShareManagerRenderTest, AnUnreadableTextureIsSavedThroughAReadableCopy) {
  auto target = std::make_shared<engine::Texture>(8, 6, true);
  device->SetTarget(target.get());
  device->Clear(kGreen.ToColor());
  // Red covers columns 0 and 1 of rows 0 to 2, counted from the bottom, on a green ground. Pixel
  // (1, 2) is the corner of that block: in a copy turned upside down red would fill rows 3 to 5
  // and this pixel would read green.
  engine::Graphics::DrawTexture(*device, {0, 0, 2, 3}, nullptr, kRed.ToColor(), engine::BlendMode::Opaque);
  device->SetTarget(nullptr);

  share->SaveToGallery(target);
  ASSERT_EQ(gallery->saved.size(), 1u);
  const engine::Image saved = Decoded(gallery->saved[0].png);
  ASSERT_EQ(saved.width(), 8);
  EXPECT_EQ(saved.GetPixel(1, 2), kRed);
  EXPECT_EQ(saved.GetPixel(5, 4), kGreen);
  ASSERT_TRUE(share->SharedTexture);
  EXPECT_FALSE(share->SharedTexture->isRenderTarget()) << "the readable copy is kept";
  ASSERT_EQ(bridge->toasts.size(), 1u);
  EXPECT_EQ(bridge->toasts[0].message, "Image Saved");
}

// The build's own plugins: the pictures folder and the in-app chooser and toast.
TEST(ShareManagerDesktopTest, SavesIntoThePicturesFolderAndSharesThroughTheInAppChooser) {
  engine::Engine engine;
  testsupport::TempDir home;
  // Without this the test would save into the real pictures folder of whoever runs it.
  ScopedEnv pictures("XDG_PICTURES_DIR", (home.path() / "Pictures").c_str());
  engine::AppPaths::SetDataFolder((home.path() / "data").string());
  engine::AppPaths::SetCacheFolder((home.path() / "cache").string());
  ShareManager* share = nullptr;
  {
    engine::Engine::ConstructionScope scope;
    // Gallery, share sheet and bridge are left as the component provides them; only the clock is
    // replaced, to make the file names predictable.
    share = engine::Object::Create("ShareManager")->AddComponent<ShareManager>();
    share->localTime = [] { return LocalTime(2025, 3, 4, 13, 5, 9); };
  }
  Frames(engine, 1);
  const auto picture = Picture();
  share->SaveToGallery(picture);
  // The album name has become a folder, and the .png ending, absent from the name ShareManager
  // builds, has been added on the way to the disk.
  const auto bytes = ReadFile(home.path() / "Pictures" / "My Art" / "My Art 01-05-09_04-03-25.png");
  ASSERT_TRUE(bytes);
  ExpectSamePixels(Decoded({bytes->begin(), bytes->end()}), picture->image());
  ASSERT_TRUE(Toast::current());
  EXPECT_EQ(Toast::current()->message(), "Image Saved");

  share->ShareYourArt(picture);
  ASSERT_TRUE(ShareChooser::current());
  EXPECT_EQ(ShareChooser::current()->title(), "Select sharing app");
  ASSERT_EQ(ShareChooser::current()->choices().size(), 4u);
  EXPECT_EQ(ShareChooser::current()->choices().back().name, "PrintButton") << "printing sits beside the share targets";
  EXPECT_TRUE(fs::exists(home.path() / "cache" / "share" / "04-03-2025_13:05:09_My Shared Art.png"));
}

}  // namespace
