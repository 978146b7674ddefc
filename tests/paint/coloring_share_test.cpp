// The done button and the share panel: the finished picture shown big, saved into the
// gallery album "My Art" with a toast, and shared through the chooser, from the paint screen.
#include <gtest/gtest.h>

#include <string>

#include <ctime>
#include <filesystem>

#include "ColoringApp.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/io/Files.h"
#include "engine/render/Png.h"
#include "engine/ui/RawImage.h"
#include "share/ShareChooser.h"
#include "share/ShareManager.h"
#include "ui/Toast.h"

namespace painttest {
namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::Image;

constexpr engine::Vec2 kLeft{0.37f, 0.5f};

bool Same(const Image& a, const Image& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::equal(a.pixels().begin(), a.pixels().end(), b.pixels().begin(),
                    [](Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; });
}

std::optional<Image> ReadPicture(const fs::path& file) {
  const auto bytes = engine::Files::ReadAllBytes(file.string());
  Image image;
  if (!bytes || !engine::DecodePng(*bytes, image)) return std::nullopt;
  return image;
}

// The clock stopped at 13:05:09 on 4 March 2025.
std::tm StoppedClock() {
  std::tm t{};
  t.tm_year = 125, t.tm_mon = 2, t.tm_mday = 4, t.tm_hour = 13, t.tm_min = 5, t.tm_sec = 9;
  return t;
}

class ColoringShare : public ::testing::Test {
 protected:
  void SetUp() override {
    c = ColoringApp::Boxes(data.str(), 540, 960, "full", 2);
    ASSERT_TRUE(Plumwick::ShareManager::instance) << "the scene has its share manager";
    Plumwick::ShareManager::instance->localTime = StoppedClock;
    c->Click("Fill");
    c->TapCanvas(kLeft);
  }
  void OpenSharePanel() {
    c->Click("Valide");
    c->app().Seconds(0.5f);
  }
  testsupport::TempDir data;
  std::unique_ptr<ColoringApp> c;
};

// The "Image Saved" toast leaves the share panel's buttons and labels readable, upright and wide.
TEST(ColoringShareToast, TheSavedToastCoversNoButtonOfTheSharePanel) {
  for (const engine::Vec2Int size : {engine::Vec2Int{720, 1280}, engine::Vec2Int{1280, 800}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    auto c = ColoringApp::Boxes("", size.x, size.y);
    c->Click("Valide");
    c->app().Seconds(0.5f);
    c->Click("SaveToGallery");
    c->app().Seconds(0.5f);
    const auto toast = c->app().RectOf("Toast/Panel");
    ASSERT_TRUE(toast);
    for (const char* button : {"SaveToGallery", "Share/Label", "CloseSharePanel"}) {
      const auto rect = c->app().RectOf(button);
      ASSERT_TRUE(rect) << button;
      const bool overlap = toast->x < rect->xMax() && rect->x < toast->xMax() && toast->y < rect->yMax() && rect->y < toast->yMax();
      EXPECT_FALSE(overlap) << button;
    }
  }
}

// A quick tap on the close button over the picture (press and release before a frame ran)
// closes the panel and paints nothing under it.
TEST_F(ColoringShare, AQuickTapOnCloseLeavesThePictureAlone) {
  c->Click("Futre");  // the marker: any press on the canvas leaves a dot
  OpenSharePanel();
  const auto rect = c->app().RectOf("CloseSharePanel");
  ASSERT_TRUE(rect);
  const engine::Vec2 centre = rect->center();
  const engine::Vec2 topLeft = c->Window({0, 1}), bottomRight = c->Window({1, 0});
  ASSERT_TRUE(centre.x > topLeft.x && centre.x < bottomRight.x && centre.y > topLeft.y && centre.y < bottomRight.y)
      << "the fixture needs the close button over the picture";
  const Image before = c->paint();
  c->app().QuickTap(centre.x, centre.y);
  c->app().Seconds(0.5f);
  EXPECT_FALSE(c->draw().panels.SharePanel->activeSelf());
  EXPECT_TRUE(Same(c->paint(), before)) << "the tap that closed the panel painted the picture";
}

TEST_F(ColoringShare, DoneShowsTheFinishedPictureAndWritesNoFile) {
  c->app().audio().Clear();
  OpenSharePanel();
  EXPECT_EQ(c->app().audio().PlayCount("ScreenShots"), 1);
  auto& draw = c->draw();
  ASSERT_TRUE(draw.panels.SharePanel->activeSelf());
  ASSERT_TRUE(draw.saver.ShareTexture);
  EXPECT_TRUE(Same(draw.saver.ShareTexture->image(), c->paint())) << "a fresh canvas already shows its lines";
  EXPECT_EQ(draw.saver.ShareRawimage->texture(), draw.saver.ShareTexture);

  // The preview fills most of the screen's width and shows the paint.
  const auto preview = c->app().RectOf("ShareRawimage");
  ASSERT_TRUE(preview);
  EXPECT_GT(preview->width, 540 * 0.7f);
  const engine::Vec2 at{preview->x + kLeft.x * preview->width, preview->y + (1 - kLeft.y) * preview->height};
  EXPECT_TRUE(Near(c->app().ScreenPixel(static_cast<int>(at.x), static_cast<int>(at.y)), c->PaintAt(kLeft), 12));

  c->app().Click("SharePanel/CloseSharePanel");
  c->app().Frames(2);
  EXPECT_FALSE(draw.panels.SharePanel->activeSelf());
  EXPECT_FALSE(fs::exists(data.path() / "MyCreation")) << "only leaving and pausing write the painting";
  c->TapCanvas({0.63f, 0.5f});
  EXPECT_EQ(draw.layer.UndoCount(), 2) << "the child paints on";
}

TEST_F(ColoringShare, SaveToGalleryPutsThePictureInMyArtAndSaysSo) {
  OpenSharePanel();
  c->app().audio().Clear();
  c->app().Click("SaveToGallery");
  c->app().Frames(2);

  const fs::path saved = data.path() / "Pictures" / "My Art" / "My Art 01-05-09_04-03-25.png";
  const auto picture = ReadPicture(saved);
  ASSERT_TRUE(picture) << saved;
  EXPECT_TRUE(Same(*picture, c->draw().saver.ShareTexture->image()));
  EXPECT_EQ(c->app().audio().PlayCount("ScreenshotSaved"), 1);
  ASSERT_NE(Plumwick::Toast::current(), nullptr);
  EXPECT_EQ(Plumwick::Toast::current()->message(), "Image Saved");
}

// One share once deleted a family photo lying in the data folder: share files now have a
// folder of their own, and only the app's older share files are cleared from it.
TEST_F(ColoringShare, ShareClearsOnlyOlderShareFilesAndOffersTheNewOne) {
  c->app().engine().SendApplicationPause(true);  // a saved painting in MyCreation
  const fs::path shares = data.path() / "cache" / "share";
  ASSERT_TRUE(engine::Files::WriteAllText((data.path() / "family_photo.png").string(), "a parent's photo"));
  ASSERT_TRUE(engine::Files::CreateDirectory(shares.string()));
  ASSERT_TRUE(engine::Files::WriteAllText((shares / "01-01-2025_10:00:00_My Shared Art.png").string(), "an older share"));
  OpenSharePanel();
  c->app().audio().Clear();
  c->app().Click("Share");
  c->app().Frames(2);

  EXPECT_FALSE(fs::exists(shares / "01-01-2025_10:00:00_My Shared Art.png"));
  EXPECT_TRUE(fs::exists(data.path() / "family_photo.png")) << "the app never wrote it";
  EXPECT_TRUE(fs::exists(data.path() / "MyCreation" / "image_full_2.png")) << "paintings are not share files";
  const auto shared = ReadPicture(shares / "04-03-2025_13:05:09_My Shared Art.png");
  ASSERT_TRUE(shared);
  EXPECT_TRUE(Same(*shared, c->draw().saver.ShareTexture->image()));
  EXPECT_EQ(c->app().audio().PlayCount("ScreenshotShared"), 1);
  ASSERT_NE(Plumwick::ShareChooser::current(), nullptr);
  EXPECT_EQ(Plumwick::ShareChooser::current()->title(), "Select sharing app");
  c->app().Click("ShareChooser/Cancel");
  c->app().Frames(2);
  EXPECT_EQ(Plumwick::ShareChooser::current(), nullptr);
  EXPECT_TRUE(c->draw().panels.SharePanel->activeSelf()) << "back on the share panel";
}

}  // namespace
}  // namespace painttest
