// The child's painting on disk: written when the paint screen is left, and when the app is
// sent to the background or asked to quit, read back when the picture is opened again, and
// never lost: a failed write keeps the old file and the painting on screen, and tells the
// parent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ColoringApp.h"
#include "FileSizeLimit.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/render/Png.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "ui/Toast.h"
#include "shell/SetImage.h"

namespace painttest {
namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::Image;

// Canvas fractions, not pixels, so they hold at whatever size the canvas gets. The first two lie
// on either side of the split line at x = 0.5 of the boxes picture, the third outside the boxes.
constexpr engine::Vec2 kLeft{0.37f, 0.5f}, kRight{0.63f, 0.5f}, kBackground{0.1f, 0.1f};

// An exact comparison with no colour tolerance. The sizes are compared first because std::equal
// takes its length from a alone and would read past the end of a smaller b.
bool Same(const Image& a, const Image& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::equal(a.pixels().begin(), a.pixels().end(), b.pixels().begin(),
                    [](Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; });
}

// Picks the pixel under a canvas fraction, so images of different sizes can be compared at the
// same place. A fraction of 1 is held to the last pixel: with a width of 300 it gives 300, which
// the min lowers to 299.
Color32 At(const Image& image, engine::Vec2 f) {
  return image.GetPixel(std::min(static_cast<int>(f.x * image.width()), image.width() - 1),
                        std::min(static_cast<int>(f.y * image.height()), image.height() - 1));
}

// Gives nullopt both for a file that is missing and for one that does not decode, so a value means
// a complete, readable PNG.
std::optional<Image> ReadPainting(const fs::path& file) {
  const auto bytes = engine::Files::ReadAllBytes(file.string());
  Image image;
  if (!bytes || !engine::DecodePng(*bytes, image)) return std::nullopt;
  return image;
}

// Sorted because a directory is listed in no particular order. With the error code overload a
// missing folder gives an empty list instead of an exception.
std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Fills a region of the boxes picture with palette colour `colour`.
void FillWith(ColoringApp& c, int colour, engine::Vec2 where) {
  // The tap comes last, so it fills with the tool and colour just chosen. Both stay chosen
  // afterwards.
  c.Click("Fill");
  c.ClickItem("ColorsParent", colour);
  c.TapCanvas(where);
}

// Each test gets its own temporary data folder, so a file found in creations() was put there by
// that same test.
class ColoringArtwork : public ::testing::Test {
 protected:
  fs::path creations() const { return data.path() / "MyCreation"; }
  fs::path file(const std::string& name) const { return creations() / name; }
  std::unique_ptr<ColoringApp> Boxes(const std::string& kind, int id) {
    return ColoringApp::Boxes(data.str(), 540, 960, kind, id);
  }
  // Saves without leaving the screen: the pause writes the file, and the resume lets the test
  // paint on. The frame after each message gives the app a chance to react before the next one.
  static void Pause(ColoringApp& c) {
    c.app().engine().SendApplicationPause(true);
    c.app().Frames(1);
    c.app().engine().SendApplicationPause(false);
    c.app().Frames(1);
  }
  testsupport::TempDir data;
};

TEST_F(ColoringArtwork, BackWritesThePaintingAndTheHomeListShowsIt) {
  auto c = ColoringApp::Catalog("full", 2, data.str());
  c->Click("Fill");
  c->TapCanvas({0.05f, 0.05f});
  // Read now, because Back closes the paint screen and its canvas with it.
  const Color32 sky = c->PaintAt({0.05f, 0.05f});
  c->Click("Back");
  c->app().Seconds(1.5f);

  const fs::path saved = file("image_full_2.png");
  EXPECT_TRUE(c->app().LogContains("File Saved : " + saved.string()));
  ASSERT_EQ(c->app().SceneName(), "New");
  const auto painting = ReadPainting(saved);
  ASSERT_TRUE(painting);
  EXPECT_EQ(painting->width(), 1032);
  EXPECT_TRUE(Near(At(*painting, {0.05f, 0.05f}), sky, 2));

  // "New" reopens the full list, and entry 2 shows the painting.
  engine::Object* entry = c->app().Find("ScrollRectImage/Image 2");
  ASSERT_NE(entry, nullptr) << "the list the child came from is open";
  auto* list = entry->GetComponent<Plumwick::SetImage>();
  ASSERT_TRUE(list && list->image && list->image->texture());
  EXPECT_TRUE(Near(At(list->image->texture()->image(), {0.05f, 0.05f}), sky, 6));

  c->app().Click("ScrollRectImage/Image 2/playButton");
  c->app().Seconds(2);
  ASSERT_EQ(c->app().SceneName(), "Coloring");
  // PNG is lossless, so no tolerance is needed: what was read from the file and what the canvas
  // shows must agree in every pixel.
  EXPECT_TRUE(Same(c->paint(), *painting)) << "the painting is there again";
}

TEST_F(ColoringArtwork, LeavingTwiceLeavesOneFileHoldingTheSecondPainting) {
  auto c = ColoringApp::Catalog("full", 1, data.str());
  FillWith(*c, 0, {0.05f, 0.05f});
  c->Click("Back");
  c->app().Seconds(1.5f);
  c->app().Click("ScrollRectImage/Image 1/playButton");
  c->app().Seconds(2);
  ASSERT_EQ(c->app().SceneName(), "Coloring");
  FillWith(*c, 3, {0.05f, 0.05f});
  // A copy, since the canvas is gone after Back. It differs from the first painting by its colour,
  // 3 instead of 0, so a file left over from the first visit would fail the last check.
  const Image second = c->paint();
  c->Click("Back");
  c->app().Seconds(1.5f);

  // Comparing the whole listing also catches a second numbered file or a temporary one left behind
  // by the save.
  EXPECT_EQ(FilesIn(creations()), std::vector<std::string>{"image_full_1.png"});
  const auto painting = ReadPainting(file("image_full_1.png"));
  ASSERT_TRUE(painting);
  EXPECT_TRUE(Same(*painting, second));
}

TEST_F(ColoringArtwork, TheSamePictureIdInTheTwoCatalogsHasTwoFiles) {
  auto c = Boxes("full", 3);
  FillWith(*c, 0, kLeft);
  Pause(*c);
  const Color32 red = c->PaintAt(kLeft);

  // The id stays 3 and just the catalog changes. Reopen then loads the picture and looks for a
  // painting under the new kind.
  Plumwick::SetDisablePanel::instance->ImageType = "empty";
  c->Reopen();
  const Color32 blank = c->PaintAt(kLeft);
  EXPECT_FALSE(Near(blank, red)) << "the empty picture 3 has no painting yet";
  FillWith(*c, 4, kLeft);
  Pause(*c);
  const Color32 other = c->PaintAt(kLeft);

  EXPECT_EQ(FilesIn(creations()), (std::vector<std::string>{"image_empty_3.png", "image_full_3.png"}));
  EXPECT_TRUE(Near(At(*ReadPainting(file("image_full_3.png")), kLeft), red, 0));
  EXPECT_TRUE(Near(At(*ReadPainting(file("image_empty_3.png")), kLeft), other, 0));
  // Back to the first catalog: its painting must have survived the save made under the other one.
  Plumwick::SetDisablePanel::instance->ImageType = "full";
  c->Reopen();
  EXPECT_TRUE(Near(c->PaintAt(kLeft), red, 0));
}

TEST_F(ColoringArtwork, ClearOfAReopenedPaintingGivesTheBlankPictureNotThePainting) {
  auto c = Boxes("full", 4);
  // Taken before the first fill, as the picture Clear has to return to later.
  const Image blank = c->paint();
  FillWith(*c, 0, kLeft);
  FillWith(*c, 2, kBackground);
  Pause(*c);
  const Image painted = c->paint();

  c->Reopen();
  EXPECT_TRUE(Same(c->paint(), painted));
  // The undo history does not reach across a reopening: the two fills made before it cannot be
  // taken back one by one.
  EXPECT_FALSE(c->draw().panels.UndoButton->interactable());
  FillWith(*c, 6, kRight);
  c->Click("Clear");
  EXPECT_TRUE(Same(c->paint(), blank));
  // Two steps were made since the reopening, the fill and the Clear, so two undos use up the
  // history and the button goes off again.
  c->Click("UndoButton");
  c->Click("UndoButton");
  EXPECT_TRUE(Same(c->paint(), painted)) << "undo goes back to the reopened painting, never before it";
  EXPECT_FALSE(c->draw().panels.UndoButton->interactable());
}

// Saved on a screen of another shape: left half red, right half blue, 300 x 200.
TEST_F(ColoringArtwork, APaintingOfAnotherSizeIsStretchedToTheCanvasUnderItsLines) {
  // The colours change at column 150, the middle. The samples below fall well to the sides: 0.37
  // of 300 is about column 111, red, and 0.63 is about column 189, blue.
  Image other(300, 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) other.SetPixel(x, y, x < 150 ? Color32{230, 40, 40, 255} : Color32{40, 40, 230, 255});
  // Nothing has been saved yet in this test, so the folder has to be made first. The file must be
  // in place before the screen opens, as the painting is loaded during set-up.
  ASSERT_TRUE(engine::Files::CreateDirectory(creations().string()));
  ASSERT_TRUE(engine::Files::WriteAllBytes(file("image_full_5.png").string(), engine::EncodePng(other)));

  auto c = Boxes("full", 5);
  // The canvas keeps its own size and the painting is fitted to it, not the other way round.
  ASSERT_EQ(c->paint().width(), c->W());
  ASSERT_EQ(c->paint().height(), c->H());
  EXPECT_TRUE(Near(c->PaintAt({0.1f, 0.9f}), {230, 40, 40, 255}, 2));
  EXPECT_TRUE(Near(c->PaintAt(kLeft), {230, 40, 40, 255}, 2));
  EXPECT_TRUE(Near(c->PaintAt(kRight), {40, 40, 230, 255}, 2));
  EXPECT_TRUE(Near(c->PaintAt({0.9f, 0.1f}), {40, 40, 230, 255}, 2));
  EXPECT_TRUE(Near(c->PaintAt({0.5f, 0.5f}), kLineColour, 2)) << "the picture's lines stay on top";
}

// A small painting with transparent areas (a white square on transparent black) once
// showed a grey fringe when stretched: the hidden black bled into the edge. Every pixel
// from the transparent area into the square must lie between what shows behind and white.
TEST_F(ColoringArtwork, AStretchedPaintingWithTransparentAreasShowsNoFringe) {
  // In fractions the square spans 1/16 to 3/16 across, 0.0625 to 0.1875 with its middle at 0.125,
  // and 6/16 to 10/16 in height. The sampled row at 0.5 therefore crosses it.
  Image small(16, 16, Color32{0, 0, 0, 0});
  for (int y = 6; y < 10; ++y)
    for (int x = 1; x < 3; ++x) small.SetPixel(x, y, Color32{255, 255, 255, 255});  // clear of the box's lines
  ASSERT_TRUE(engine::Files::CreateDirectory(creations().string()));
  ASSERT_TRUE(engine::Files::WriteAllBytes(file("image_full_4.png").string(), engine::EncodePng(small)));

  auto c = Boxes("full", 4);
  // Reads the composed screen and not the paint image, because a fringe shows up when the half
  // transparent edge is blended with what lies behind.
  auto screen = [&](float fx) {
    const engine::Vec2 p = c->Window({fx, 0.5f});
    return c->app().ScreenPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  // Sampled in the transparent first column, near the canvas edge, so it is the colour with no
  // paint on it.
  const Color32 behind = screen(0.005f);
  for (float fx = 0.01f; fx < 0.125f; fx += 0.002f) {
    const Color32 got = screen(fx);
    // White is the highest value a channel can have, so just the lower bound needs a check. The 2
    // allows for rounding in the blend.
    EXPECT_TRUE(got.r + 2 >= behind.r && got.g + 2 >= behind.g && got.b + 2 >= behind.b)
        << "at " << fx << ": " << int(got.r) << " " << int(got.g) << " " << int(got.b) << " is darker than "
        << int(behind.r) << " " << int(behind.g) << " " << int(behind.b);
  }
  EXPECT_TRUE(Near(screen(0.125f), {255, 255, 255, 255}, 2)) << "the middle of the square";
}

TEST_F(ColoringArtwork, AnUnreadablePaintingIsKeptAsideAndTheCanvasStartsFromThePicture) {
  // It begins with a valid PNG signature, so looking at the first bytes is not enough to reject
  // it: the decoding itself has to fail.
  const std::string junk = "\x89PNG\r\n\x1a\n and then nothing a decoder could use";
  ASSERT_TRUE(engine::Files::CreateDirectory(creations().string()));
  ASSERT_TRUE(engine::Files::WriteAllText(file("image_full_6.png").string(), junk));

  auto c = Boxes("full", 6);
  EXPECT_TRUE(Near(c->PaintAt(kLeft), {255, 255, 255, 255}, 0)) << "the blank picture";
  EXPECT_TRUE(c->app().LogContains("image_full_6.png cannot be read"));
  // The bytes set aside are the original ones, so whatever they hold is not overwritten by the
  // save that follows.
  EXPECT_EQ(engine::Files::ReadAllText(file("image_full_6.png.corrupt.1").string()), junk);
  FillWith(*c, 0, kLeft);
  Pause(*c);
  EXPECT_TRUE(ReadPainting(file("image_full_6.png"))) << "the next save writes a good file";
}

TEST_F(ColoringArtwork, PausingOrQuittingWritesThePaintingAndTheScreenStays) {
  auto c = Boxes("full", 7);
  FillWith(*c, 0, kLeft);
  // The messages are sent one by one here, not through Pause, so that the file is read while the
  // app is still in the background.
  c->app().engine().SendApplicationPause(true);
  c->app().Frames(1);
  const auto paused = ReadPainting(file("image_full_7.png"));
  ASSERT_TRUE(paused);
  EXPECT_TRUE(Same(*paused, c->paint()));
  EXPECT_EQ(c->app().SceneName(), "Coloring");
  c->app().engine().SendApplicationPause(false);
  c->app().Frames(1);
  EXPECT_TRUE(c->draw().Drawing) << "the child paints on after coming back";

  // Makes the canvas differ from the file written at the pause. Without it the quit could write
  // nothing and the comparison would still pass.
  FillWith(*c, 3, kRight);
  // No frame follows: an app that quits may not get another one, so the file has to be complete
  // when this call returns.
  c->app().engine().SendApplicationQuit();
  const auto quit = ReadPainting(file("image_full_7.png"));
  ASSERT_TRUE(quit);
  EXPECT_TRUE(Same(*quit, c->paint()));
}

TEST_F(ColoringArtwork, APauseBeforeTheCanvasIsReadyWritesNothing) {
  // The harness is used directly so that the test can stop after the first frame, while the canvas
  // is still being set up.
  testsupport::AppHarness app({.scene = "Coloring", .selectKind = "full", .selectId = 0, .dataDir = data.str()});
  app.Frames(1);
  ASSERT_TRUE(Plumwick::DrawManager::instance);
  ASSERT_FALSE(Plumwick::DrawManager::instance->Drawing) << "still setting up";
  app.engine().SendApplicationPause(true);
  app.engine().SendApplicationQuit();
  // A file written at this point would hold an unfinished canvas, and could take the place of an
  // earlier painting of that picture.
  EXPECT_FALSE(fs::exists(file("image_full_0.png")));
}

// A full disk: Back keeps the painting on screen and the old file as it was, and tells the
// parent; a second Back leaves all the same.
TEST_F(ColoringArtwork, AFailedWriteKeepsTheOldFileAndThePaintingAndTellsTheParent) {
  auto c = Boxes("full", 8);
  FillWith(*c, 0, kLeft);
  // Writes a good file while there is still room. The second fill below then makes the canvas
  // newer than that file, so the two can be told apart.
  Pause(*c);
  const auto old = engine::Files::ReadAllBytes(file("image_full_8.png").string());
  ASSERT_TRUE(old);
  FillWith(*c, 3, kRight);
  const Image painting = c->paint();
  Plumwick::DrawManager* screen = &c->draw();

  // Set after the good save and in force to the end of the test, so it covers both Backs and the
  // pause between them.
  painttest::FileSizeLimit fullDisk(1024);
  c->Click("Back");
  c->app().Seconds(1);
  // The same object, not merely the same scene: a reloaded screen would have lost the unsaved
  // fill.
  EXPECT_EQ(Plumwick::DrawManager::instance.get(), screen) << "the paint screen stays";
  EXPECT_TRUE(c->draw().Drawing);
  EXPECT_TRUE(Same(c->paint(), painting));
  EXPECT_EQ(engine::Files::ReadAllBytes(file("image_full_8.png").string()), old);
  EXPECT_TRUE(c->app().LogContains("the painting could not be saved"));
  ASSERT_NE(Plumwick::Toast::current(), nullptr);
  EXPECT_EQ(Plumwick::Toast::current()->message(), Plumwick::PaintingSaver::NotSavedOnBackMessage);

  // The pause tries to save again and fails too, but shows another message than Back does.
  c->app().engine().SendApplicationPause(true);
  c->app().Frames(1);
  ASSERT_NE(Plumwick::Toast::current(), nullptr);
  EXPECT_EQ(Plumwick::Toast::current()->message(), Plumwick::PaintingSaver::NotSavedMessage);
  EXPECT_EQ(engine::Files::ReadAllBytes(file("image_full_8.png").string()), old);

  c->Click("Back");
  c->app().Seconds(1.5f);
  EXPECT_NE(c->app().SceneName(), "Coloring") << "a second Back leaves";
  EXPECT_EQ(engine::Files::ReadAllBytes(file("image_full_8.png").string()), old);
  // The failed attempts leave no partial or temporary file beside the old one.
  EXPECT_EQ(FilesIn(creations()), std::vector<std::string>{"image_full_8.png"});
}

TEST_F(ColoringArtwork, LowMemoryPausesInputButNeverOpensTheCanvasBeforeSetUpEnds) {
  testsupport::AppHarness app({.scene = "Coloring", .selectKind = "full", .selectId = 0, .dataDir = data.str()});
  app.Frames(1);
  auto* draw = Plumwick::DrawManager::instance.get();
  ASSERT_NE(draw, nullptr);
  ASSERT_FALSE(draw->Drawing);
  // Both calls come during set-up. If either one turned Drawing on, the child could paint on a
  // canvas that is not finished.
  app.engine().SendLowMemory();
  draw->Restart();
  EXPECT_FALSE(draw->Drawing) << "set-up has not finished";
  app.Seconds(1);
  ASSERT_TRUE(draw->Drawing) << "set-up opens the canvas";

  app.engine().SendLowMemory();
  EXPECT_FALSE(draw->Drawing);
  // The two waits bracket the pause: after 0.2 s input is still off, after 0.4 s it is back on.
  app.Seconds(0.2f);
  EXPECT_FALSE(draw->Drawing);
  app.Seconds(0.2f);
  EXPECT_TRUE(draw->Drawing) << "input comes back after 0.3 s";
}

}  // namespace
}  // namespace painttest
