// The color-by-number scene as a child plays it, through the headless app: the colour list,
// the level popup's choices, Escape through popups and screens, progress kept across a
// restart, and a corrupt save that still leaves a usable library.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "colorbynumber/framework/Popup.h"
#include "colorbynumber/framework/PopupManager.h"
#include "colorbynumber/framework/ScreenManager.h"
#include "colorbynumber/game/ColorList.h"
#include "colorbynumber/game/ColorListItem.h"
#include "colorbynumber/game/GameManager.h"
#include "colorbynumber/game/GameScreen.h"
#include "colorbynumber/game/PictureScrollArea.h"
#include "colorbynumber/levels/LevelSaveData.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "support/AppHarness.h"
#include "ui/Toast.h"

namespace Plumwick::PictureColoring {
namespace {

using testsupport::AppHarness;
using testsupport::HarnessOptions;

// Plays the scene in a headless app and checks the result through the game's singletons and object
// tree. A test calls Open() first, since it builds the app that the other helpers rely on. Play()
// then starts a level and waits for its file, and only after that can Colour() walk the regions
// and tap them. Clicks, keys and screen changes need simulated time to show, so Seconds() or
// Frames() follows them before most checks.
class ColorByNumberSceneTest : public ::testing::Test {
 protected:
  void Open(HarnessOptions options = {}) {
    // Set here whatever the caller passed, so tests fill in only the options they care about.
    options.scene = "ColorByNumber";
    app = std::make_unique<AppHarness>(options);
    app->Seconds(1);
  }
  GameManager* Game() { return GameManager::Instance(); }
  // Looks the level up by id in the game's own list. An unknown id records a failure and gives
  // null, so callers that use the result directly must name a level that exists.
  LevelDataPtr Level(const std::string& id) {
    for (const LevelDataPtr& level : Game()->AllLevels())
      if (level->Id() == id) return level;
    ADD_FAILURE() << "no level " << id;
    return nullptr;
  }
  void Play(const std::string& id) {
    Game()->StartLevel(Level(id));
    // The level's file data isn't there as soon as StartLevel returns. Frames are stepped until it
    // is, 200 at most, so a load that never ends fails the assertion below and doesn't hang.
    for (int i = 0; i < 200 && !(Game()->ActiveLevelData() && Game()->ActiveLevelData()->LevelFileData()); ++i) app->Frames(1);
    app->Seconds(0.5f);
    ASSERT_TRUE(Game()->ActiveLevelData() && Game()->ActiveLevelData()->LevelFileData());
  }
  GameScreen* Screen() { return app->Find("GameScreen")->GetComponent<GameScreen>(); }
  // Taps every region of the colour (or only `limit` of them) with that colour chosen.
  void Colour(int32_t colorIndex, int limit = 1000) {
    // The colour is chosen before the taps, because a tap colours with whatever is selected.
    ColorList::instance->OnItemClicked(colorIndex);
    // The limit is counted down only when the colour matches, since && stops at the first false.
    // Colour(4, 2) therefore taps the first two regions of colour 4, however many others come
    // before them.
    for (const Region& region : Game()->ActiveLevelData()->LevelFileData()->regions)
      if (region.colorIndex == colorIndex && limit-- > 0) {
        const auto [x, y] = PixelOf(region);
        Screen()->OnPixelClicked(x, y);
      }
    app->Frames(2);
  }
  // A pixel the game counts as the region's: its number's anchor, or the first one found.
  std::pair<int32_t, int32_t> PixelOf(const Region& region) {
    // Regions are compared by address, so the argument must come from the active level's own data;
    // a copy would never match.
    if (Game()->GetRegionAt(region.numberX, region.numberY) == &region) return {region.numberX, region.numberY};
    // The bounds include their last row and column, hence <=. A region needn't fill its box, so
    // each pixel is asked for its owner.
    for (int32_t y = region.bounds.minY; y <= region.bounds.maxY; ++y)
      for (int32_t x = region.bounds.minX; x <= region.bounds.maxX; ++x)
        if (Game()->GetRegionAt(x, y) == &region) return {x, y};
    ADD_FAILURE() << "region " << region.id << " has no pixel of its own";
    return {region.numberX, region.numberY};
  }
  // Finished swatches are hidden, not taken out, so a colour's index keeps pointing at its own
  // item.
  bool SwatchShown(int32_t colorIndex) { return ColorList::instance->Items()[static_cast<size_t>(colorIndex)]->gameObject()->activeSelf(); }
  // An object that is there and active (the object tree leaves out what is hidden).
  bool Shown(const std::string& path) {
    engine::Object* object = app->Find(path);
    return object && object->activeInHierarchy();
  }
  std::string Current() { return ScreenManager::Instance()->CurrentScreenId(); }

  std::unique_ptr<AppHarness> app;
};

TEST_F(ColorByNumberSceneTest, TheColourListMovesOnToTheColoursStillToDo) {
  Open();
  Play("ladybug");
  ASSERT_EQ(ColorList::instance->Items().size(), 5u);
  EXPECT_EQ(ColorList::instance->SelectedColorIndex(), 0);
  // Clears the sounds already recorded, so the count covers only the next click.
  app->audio().Clear();
  ColorList::instance->OnItemClicked(0);
  EXPECT_EQ(app->audio().PlayCount("SelectColor"), 0) << "choosing the chosen colour does nothing";
  // Colour 1 is finished before colour 0 so that the list has something to skip: when 0 is done,
  // the selection must pass 1 and stay on 2.
  Colour(1);
  EXPECT_FALSE(SwatchShown(1)) << "a finished colour leaves the list";
  EXPECT_EQ(ColorList::instance->SelectedColorIndex(), 2);
  Colour(0);
  EXPECT_EQ(ColorList::instance->SelectedColorIndex(), 2) << "the next colour still to do, not the finished one";
  // Back in the level later: finished colours are hidden and the first one to do is chosen.
  app->Key("Escape");
  app->Seconds(1);
  Play("ladybug");
  EXPECT_FALSE(SwatchShown(0));
  EXPECT_FALSE(SwatchShown(1));
  EXPECT_TRUE(SwatchShown(2));
  EXPECT_EQ(ColorList::instance->SelectedColorIndex(), 2);
}

TEST_F(ColorByNumberSceneTest, TheLevelPopupOffersWhatFitsTheLevel) {
  Open();
  Play("ladybug");
  // One region is enough to put the level in progress for the table below.
  Colour(0, 1);
  app->Key("Escape");
  app->Seconds(1);
  Play("fish");
  const auto colours = static_cast<int32_t>(Game()->ActiveLevelData()->LevelFileData()->colors.size());
  // Finishing every colour completes the level, which gives the table its finished case.
  for (int32_t c = 0; c < colours; ++c) Colour(c);
  ASSERT_TRUE(Level("fish")->LevelSaveData()->isCompleted);
  app->Seconds(1);
  app->Click("Done");
  app->Seconds(1);
  struct Case {
    const char* level;
    bool unlock, continueOn, restart, remove;
  };
  const Case cases[] = {
      {"owl", true, false, false, false},     // locked: only unlock, with its price
      {"ladybug", false, true, true, true},   // in progress
      {"fish", false, false, true, true},     // finished
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // LevelSelected opens the popup, unlike StartLevel in Play(), which goes straight into the
    // level.
    Game()->LevelSelected(Level(c.level));
    app->Seconds(0.5f);
    EXPECT_TRUE(Shown("SelectLevelPopup"));
    EXPECT_EQ(Shown("Unlock"), c.unlock);
    EXPECT_EQ(Shown("Continue"), c.continueOn);
    EXPECT_EQ(Shown("Restart"), c.restart);
    EXPECT_EQ(Shown("Delete"), c.remove);
    // Closes the popup so the next case starts from the library; the screen check shows the key
    // went no further.
    app->Key("Escape");
    app->Seconds(0.5f);
    EXPECT_FALSE(Shown("SelectLevelPopup"));
    EXPECT_EQ(Current(), "main");
  }
}

TEST_F(ColorByNumberSceneTest, EscapeClosesPopupsFirstThenWalksBackToTheHomeMenu) {
  Open();
  Play("ladybug");
  EXPECT_EQ(Current(), "game");
  // The stack holds the screens to go back to, not the current one, so it is empty again on the
  // main screen.
  EXPECT_EQ(ScreenManager::Instance()->BackStack(), (std::vector<std::string>{"main"}));
  PopupManager::Instance()->Show("settings");
  app->Seconds(0.5f);
  app->Key("Escape");
  app->Seconds(0.5f);
  EXPECT_FALSE(Shown("SettingsPopup"));
  EXPECT_EQ(Current(), "game") << "the key closed only the popup";
  // A popup that the key may not close keeps the key from the screens too.
  Popup* settings = PopupManager::Instance()->popupInfos[1].popup.get();
  // The popup is fetched by position, so its id is checked before its flag is changed.
  ASSERT_EQ(PopupManager::Instance()->popupInfos[1].popupId, "settings");
  settings->canAndroidBackClosePopup = false;
  PopupManager::Instance()->Show("settings");
  app->Seconds(0.5f);
  app->Key("Escape");
  app->Seconds(0.5f);
  EXPECT_TRUE(Shown("SettingsPopup"));
  EXPECT_EQ(Current(), "game");
  // The key can't close this popup now, so it is hidden directly; otherwise it would keep the next
  // Escape from the screen.
  settings->Hide(true);
  app->Seconds(0.5f);
  app->Key("Escape");
  app->Seconds(1);
  EXPECT_EQ(Current(), "main");
  EXPECT_TRUE(ScreenManager::Instance()->BackStack().empty());
  ScreenManager::Instance()->Show("main");
  EXPECT_TRUE(ScreenManager::Instance()->BackStack().empty()) << "showing the current screen does nothing";
  app->Key("Escape");
  app->Seconds(2.5f);
  EXPECT_EQ(app->SceneName(), "New") << "the home screen leaves the mode, not the app";
}

TEST_F(ColorByNumberSceneTest, AHalfColouredLevelSurvivesQuittingTheApp) {
  testsupport::TempDir data;
  Open({.dataDir = data.str()});
  Play("ladybug");
  Colour(0, 1);
  Colour(4, 2);
  // One region of colour 0 and two of colour 4 make three.
  EXPECT_EQ(Level("ladybug")->LevelSaveData()->coloredRegions.size(), 3u);
  // The first app has to end before the second is built. Open() alone would construct the new one
  // while the old one still lived on the same data folder.
  app.reset();
  // The level is opened by the start option, so the three regions found below come from the saved
  // data and not from new taps.
  Open({.selectLevel = "ladybug", .dataDir = data.str()});
  app->Seconds(1);
  EXPECT_EQ(Current(), "game");
  EXPECT_EQ(Level("ladybug")->LevelSaveData()->coloredRegions.size(), 3u);
  EXPECT_TRUE(Game()->IsLevelPlaying("ladybug"));
}

TEST_F(ColorByNumberSceneTest, ACorruptSaveLeavesAUsableLibrary) {
  testsupport::TempDir data;
  engine::Files::CreateDirectory(data.str() + "/SaveFiles");
  engine::Files::WriteAllText(data.str() + "/SaveFiles/game_manager.json", "{\"levels\": [ garbage");
  engine::Files::WriteAllText(data.str() + "/SaveFiles/sound_manager.json", "\x01\x02");
  Open({.dataDir = data.str()});
  EXPECT_EQ(Current(), "main");
  EXPECT_TRUE(app->Find("LevelListItem first_sun")) << "the library lists the first level of all";
  Play("ladybug");
  Colour(0, 1);
  EXPECT_EQ(Level("ladybug")->LevelSaveData()->coloredRegions.size(), 1u);
}

// A disk that cannot take the save (here a file where the save folder belongs) is told to the
// parent, once for a run of failed saves, as the coloring book tells it.
TEST_F(ColorByNumberSceneTest, ASaveThatFailsIsToldToTheParent) {
  testsupport::TempDir data;
  engine::Files::WriteAllText(data.str() + "/SaveFiles", "not a folder");
  Open({.dataDir = data.str()});
  Play("ladybug");
  EXPECT_FALSE(Toast::current());
  Colour(0, 1);
  app->Seconds(1.5f);
  ASSERT_TRUE(Toast::current());
  EXPECT_EQ(Toast::current()->message(), "Sorry, your picture could not be saved. Is the device full?");
  const Toast* first = Toast::current();
  Colour(4, 1);
  app->Seconds(1.5f);
  EXPECT_EQ(Toast::current(), first) << "the toast showing stays; no second one over it";
}

// Turning the window, even zoomed in, shows the whole picture fitted to the new area: none of
// it cut off at the sides, none of the room left unused.
TEST_F(ColorByNumberSceneTest, ATurnedWindowFitsTheWholePictureAgain) {
  HarnessOptions options;
  options.width = 1280;
  options.height = 800;
  Open(options);
  Play("ladybug");
  // Zoomed in first, so a turn that merely kept the old zoom would leave the picture larger than
  // its view.
  app->Find("PictureScrollArea")->GetComponent<PictureScrollArea>()->ZoomBy(2.5f, {500, 300});
  app->Seconds(0.5f);
  // The second turn returns to the starting size, where a leftover zoom or offset would show.
  for (auto [width, height] : std::vector<std::pair<int, int>>{{720, 1280}, {1280, 800}}) {
    app->Resize(width, height);
    app->Seconds(0.5f);
    const auto view = app->RectOf("PictureScrollArea");
    const auto picture = app->RectOf("picture_container");
    ASSERT_TRUE(view && picture);
    // One pixel of slack on each side allows for rounding.
    EXPECT_GE(picture->x, view->x - 1) << width << "x" << height;
    EXPECT_LE(picture->x + picture->width, view->x + view->width + 1) << width << "x" << height;
    EXPECT_GE(picture->y, view->y - 1) << width << "x" << height;
    EXPECT_LE(picture->y + picture->height, view->y + view->height + 1) << width << "x" << height;
    // A fitted picture need fill only one direction, so the larger ratio counts. A 700 x 700
    // picture in a 700 x 1000 view gives 1 and 0.7 and passes; at 400 x 400 it gives 0.57 and 0.4
    // and fails.
    EXPECT_GT(std::max(picture->width / view->width, picture->height / view->height), 0.9f) << width << "x" << height;
  }
}

// Zoomed in as far as it goes, the highlight hatch runs on unbroken: along each diagonal
// stripe the colour stays the same across every triangle and tile edge of the picture.
TEST_F(ColorByNumberSceneTest, TheHatchZoomedFarInShowsNoSeam) {
  HarnessOptions options;
  options.width = 720;
  options.height = 1280;
  Open(options);
  Play("ladybug");
  auto* scroll = app->Find("PictureScrollArea")->GetComponent<PictureScrollArea>();
  scroll->ZoomBy(100, {380, 650});
  app->Seconds(0.5f);
  ASSERT_EQ(scroll->CurrentZoom(), scroll->MaxZoom());
  const engine::Image screen = app->Screen();
  const auto view = app->RectOf("PictureScrollArea");
  ASSERT_TRUE(view);
  // The view in image rows (bottom first), a little inside its edges.
  const int x0 = static_cast<int>(view->x) + 2, x1 = static_cast<int>(view->x + view->width) - 2;
  const int y0 = screen.height() - static_cast<int>(view->y + view->height) + 2;
  const int y1 = screen.height() - static_cast<int>(view->y) - 2;
  auto hatch = [](engine::Color32 c) { return c.b >= 245 && c.r >= 190 && c.g >= 180 && c.r <= 252; };
  // Largest step between neighbours on a diagonal, for both diagonals: one runs along the
  // stripes, the other across them.
  int worst[2] = {0, 0};
  long pairs = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const engine::Color32 here = screen.GetPixel(x, y);
      if (!hatch(here)) continue;
      for (int d = 0; d < 2; ++d) {
        const engine::Color32 next = screen.GetPixel(x + 1, d == 0 ? y + 1 : y - 1);
        if (!hatch(next)) continue;
        worst[d] = std::max({worst[d], std::abs(here.r - next.r), std::abs(here.g - next.g)});
        ++pairs;
      }
    }
  ASSERT_GT(pairs, 100000) << "too little hatch on screen";
  EXPECT_LE(std::min(worst[0], worst[1]), 16) << "a stripe jumps by " << std::min(worst[0], worst[1]);
}

// The completion panel, its coins counted up and its sparkles settled, costs nothing left alone.
TEST_F(ColorByNumberSceneTest, TheCompletionPanelRests) {
  Open();
  Play("ladybug");
  const auto colours = static_cast<int32_t>(Game()->ActiveLevelData()->LevelFileData()->colors.size());
  for (int32_t c = 0; c < colours; ++c) Colour(c);
  // Waits out the engine's decoration time and three seconds more, so whatever may still move has
  // had time to stop.
  app->Seconds(engine::Engine::kDecorationSeconds + 3);
  // The panel must still be up, or the check below would measure some other screen at rest.
  ASSERT_TRUE(Shown("levelCompleteUI"));
  // At rest the next frame is due later than now; a due time at or before now means a frame is
  // still wanted.
  EXPECT_GT(app->engine().NextFrameDue(), engine::Time::unscaledTime) << "something keeps asking for frames";
}

}  // namespace
}  // namespace Plumwick::PictureColoring
