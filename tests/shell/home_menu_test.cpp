// The home menu as a child uses it: lists open and close, locked pictures unlock with coins,
// saved paintings show up, promotion entries open their link, pictures open their mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "ShellHarness.h"
#include "common/ImageManager.h"
#include "common/JsonHelper.h"
#include "common/SettingsKeys.h"
#include "common/SoundManager.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Files.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "platform/RecordingLinkOpener.h"
#include "shell/GameManager.h"
#include "support/GateAnswer.h"
#include "ui/GrownUpGate.h"

using namespace Plumwick;
using namespace shelltest;
namespace fs = std::filesystem;

namespace {

// In the shipped catalog: full picture 3 is coin-locked, 5 advert-locked, 6 a promotion;
// glow picture 4 is coin-locked.
constexpr int kCoinLocked = 3, kAdLocked = 5, kPromotion = 6, kGlowCoinLocked = 4;

// Call it before the app starts on the folder, so the painting is there when the list is built.
// The name carries the list and the picture number, as in image_full_3.png. One flat colour means
// a single pixel is enough to recognise the painting, and a size unlike the catalog picture's lets
// the width tell them apart. A second call for the same folder relies on CreateDirectory
// succeeding when it already exists.
void WriteSavedPainting(const std::string& dataDir, const std::string& name, int size) {
  engine::Image painting(size, size, engine::Color32{255, 0, 128, 255});
  const auto bytes = engine::EncodePng(painting);
  ASSERT_TRUE(engine::Files::CreateDirectory(dataDir + "/MyCreation"));
  ASSERT_TRUE(engine::Files::WriteAllBytes(dataDir + "/MyCreation/" + name, bytes));
}

// Each test gets a new app on a fresh data folder, so coins, locks and settings start at their
// first-run values.
class HomeMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { app = StartHome(); }
  // Some tests register a link opener that lives on their own stack. It is gone by the time
  // TearDown runs, while the app still exists until the fixture is destroyed, so the registration
  // must not outlast the test.
  void TearDown() override { LinkOpener::SetCurrent(nullptr); }
  // The 0.8 seconds outlast the slide, during which the curtain blocks input; a click sent sooner
  // could be swallowed.
  void Open(const char* activity) {
    app->Click(activity);
    app->Seconds(0.8f);
  }
  std::unique_ptr<testsupport::AppHarness> app;
};

// SoundStatut holds the mute state as text, so "False" means the sound is on.
TEST_F(HomeMenuTest, StartsOnTheMainPageWithFirstRunCoins) {
  EXPECT_EQ(app->SceneName(), "New");
  EXPECT_FALSE(CurtainBlocks());
  EXPECT_TRUE(ActiveInHierarchy(*app, "HomePage"));
  EXPECT_EQ(TextOf(*app, "CoinText"), "300");
  EXPECT_EQ(engine::Settings::GetString(SettingsKeys::SoundStatut), "False");
}

// Traced over time: the curtain is up at the click and at 0.3 seconds, with the home page still
// active, and by 0.8 seconds the curtain is down and the page inactive. The way back switches the
// page on at once and then blocks input while it slides in.
TEST_F(HomeMenuTest, ListOpensWithSlidesBlockingInputAndClosesAgain) {
  app->Click("FullColoring");
  EXPECT_TRUE(CurtainBlocks()) << "input is blocked from the first step";
  app->Seconds(0.3f);
  EXPECT_TRUE(CurtainBlocks());
  EXPECT_TRUE(ActiveInHierarchy(*app, "HomePage")) << "the page is still sliding away";
  app->Seconds(0.5f);
  EXPECT_FALSE(CurtainBlocks());
  EXPECT_FALSE(ActiveInHierarchy(*app, "HomePage"));
  ASSERT_TRUE(ActiveInHierarchy(*app, "ScrollRectImage"));
  GameManager& game = *GameManager::instance;
  // The content holds one child for each catalog picture and nothing else, so a header or spacer
  // added there would break this count.
  EXPECT_EQ(game.ScrollRectImage->content->gameObject()->childCount(),
            static_cast<int>(ImageManager::instance->coloringImage.size()));
  // The logo is parked its own width plus 100 units to the left, and comes back to 125 when the
  // list closes.
  EXPECT_FLOAT_EQ(game.Logo->anchoredPosition().x, -100 - game.Logo->rect().width);
  // The list type is also written to the panel, which outlives the scene and tells the menu which
  // list to reopen.
  EXPECT_EQ(SetDisablePanel::instance->typeOfImage, TypeOfImage::Full);

  app->Click("ScrollRectImage/BackToMain");
  EXPECT_TRUE(ActiveInHierarchy(*app, "HomePage"));
  EXPECT_TRUE(CurtainBlocks());
  app->Seconds(0.5f);
  EXPECT_FALSE(CurtainBlocks());
  EXPECT_FLOAT_EQ(game.Logo->anchoredPosition().x, 125);
  EXPECT_FLOAT_EQ(game.ModeGameParent->localScale.x, 1);
  EXPECT_EQ(game.typeOfImage, TypeOfImage::Full) << "the list type stays";
}

// A locked entry has no listener on its play button, which is how a tap on it is made to do
// nothing; unlocking must therefore add one.
TEST_F(HomeMenuTest, EntriesAreBuiltOnceAndShowTheCatalogLocks) {
  Open("FullColoring");
  SetImage* locked = Entry(*app, "ScrollRectImage", kCoinLocked);
  ASSERT_TRUE(locked);
  EXPECT_TRUE(locked->LockedCoin);
  EXPECT_TRUE(locked->unlockCoinsButton->gameObject()->activeSelf());
  EXPECT_EQ(locked->playButton->onClick.listenerCount(), 0u);
  SetImage* adLocked = Entry(*app, "ScrollRectImage", kAdLocked);
  EXPECT_FALSE(adLocked->LockedAds) << "no ad manager, no advert lock";
  EXPECT_FALSE(adLocked->unlockAds->gameObject()->activeSelf());
  SetImage* promotion = Entry(*app, "ScrollRectImage", kPromotion);
  EXPECT_TRUE(promotion->PersonalAd);
  EXPECT_TRUE(promotion->AdIcon->gameObject()->activeSelf());
  app->Click("ScrollRectImage/BackToMain");
  app->Seconds(0.5f);
  Open("FullColoring");
  // The same pointer after closing and reopening shows that the list was hidden and shown again,
  // not rebuilt.
  EXPECT_EQ(Entry(*app, "ScrollRectImage", kCoinLocked), locked) << "kept while the scene lives";
}

TEST_F(HomeMenuTest, ListScrollsWhenDragged) {
  Open("FullColoring");
  engine::ui::ScrollRect& list = *GameManager::instance->ScrollRectImage;
  // A normalized position of 1 is the top of the list and 0 the bottom, so scrolling down makes
  // the number smaller.
  EXPECT_NEAR(list.verticalNormalizedPosition(), 1, 1e-3);
  app->Drag(270, 800, 270, 300, 0.3f);
  app->Seconds(1);
  EXPECT_LT(list.verticalNormalizedPosition(), 0.9f);
}

TEST_F(HomeMenuTest, BothLocksShowOnlyTheCoinButtonWithoutAnAdManager) {
  Open("EmptyColoring");
  SetImage* entry = Entry(*app, "EmptyScrollRectImage", 0);
  ASSERT_TRUE(entry);
  // Loads an existing entry again with both locks set and no picture. Without an ad manager the
  // advert button could not be answered, so the coin lock alone is offered, and the entry still
  // counts as locked.
  entry->LoadImage(nullptr, false, true, true, "", false);
  EXPECT_TRUE(entry->unlockCoinsButton->gameObject()->activeSelf());
  EXPECT_FALSE(entry->unlockAds->gameObject()->activeSelf());
  EXPECT_EQ(entry->playButton->onClick.listenerCount(), 0u);
  app->Click("EmptyScrollRectImage/Image 0/playButton");
  EXPECT_EQ(app->SceneName(), "New") << "a locked entry's play button does nothing";
}

TEST_F(HomeMenuTest, TypeUndifinedForADefaultListType) {
  Open("FullColoring");
  // The type is changed behind the open list, so the entry is tapped normally but finds no mode to
  // start. The curtain must be down afterwards: left up with no scene change to follow, it would
  // leave the menu deaf to touches.
  GameManager::instance->typeOfImage = TypeOfImage::Default;
  app->Click("ScrollRectImage/Image 1/playButton");
  app->Seconds(1);
  EXPECT_TRUE(app->LogContains("Type Undifined"));
  EXPECT_EQ(app->SceneName(), "New");
  EXPECT_FALSE(CurtainBlocks());
  EXPECT_EQ(SetDisablePanel::instance->SelectedImageID, 1) << "the selection is written before the type test";
}

TEST_F(HomeMenuTest, PromotionOpensItsLinkAndLeavesTheSelection) {
  RecordingLinkOpener links;
  LinkOpener::SetCurrent(&links);
  // Marker values: a promotion is not a picture to paint, so both must still be there after the
  // tap.
  SetDisablePanel::instance->SelectedImageID = 9;
  SetDisablePanel::instance->ImageType = "empty";
  Open("FullColoring");
  // A slow drag followed by a long pause, so that the list has stopped moving before the entry's
  // position is measured and clicked.
  app->Drag(270, 700, 270, 500, 0.6f);
  app->Seconds(1.5f);
  const auto rect = app->RectOf("ScrollRectImage/Image 6/playButton");
  ASSERT_TRUE(rect);
  // The click is only meaningful if the button's centre is really on the 960-pixel screen and not
  // under the header, so its place is a precondition checked with fatal assertions.
  ASSERT_GT(rect->y + rect->height / 2, 150) << "scrolled into view below the header";
  ASSERT_LT(rect->y + rect->height / 2, 900);
  app->Click("ScrollRectImage/Image 6/playButton");
  app->Seconds(1);
  // Comparing the whole list also proves that the link was opened once.
  EXPECT_EQ(links.opened, std::vector<std::string>{ImageManager::instance->coloringImage[kPromotion].URL});
  EXPECT_EQ(SetDisablePanel::instance->SelectedImageID, 9);
  EXPECT_EQ(SetDisablePanel::instance->ImageType, "empty");
  EXPECT_EQ(app->SceneName(), "New");
}

TEST_F(HomeMenuTest, FullPicturePlaysIntoColoringWithTheSelection) {
  Open("FullColoring");
  app->Click("ScrollRectImage/Image 2/playButton");
  EXPECT_TRUE(CurtainBlocks());
  app->Seconds(1);
  EXPECT_EQ(app->SceneName(), "Coloring");
  // The panel and the ImageManager are read after the Coloring scene has replaced the menu. Both
  // survive the change, and the panel is what carries the choice from one scene to the other.
  const SetDisablePanel& panel = *SetDisablePanel::instance;
  EXPECT_EQ(panel.SelectedImageID, 2);
  EXPECT_EQ(panel.ImageType, "full");
  EXPECT_EQ(panel.typeOfImage, TypeOfImage::Full);
  ASSERT_TRUE(panel.SelectedImage);
  // The canvas is given the full texture, not the thumbnail that the list displays.
  EXPECT_EQ(panel.SelectedImage, ImageManager::instance->coloringImage[2].OriginImage.texture());
}

TEST_F(HomeMenuTest, GlowPlayLeavesImageTypeAndHomeBackReopensTheGlowList) {
  // Set beforehand to show that playing a glow picture does not touch it: the glow mode goes by
  // typeOfImage, and ImageType keeps whatever the last full or empty picture left.
  SetDisablePanel::instance->ImageType = "full";
  Open("GlowColoring");
  app->Click("GlowScroll/Image 1/playButton");
  app->Seconds(1);
  ASSERT_EQ(app->SceneName(), "Glow");
  EXPECT_EQ(SetDisablePanel::instance->ImageType, "full");
  EXPECT_EQ(SetDisablePanel::instance->SelectedImageID, 1);
  EXPECT_EQ(SetDisablePanel::instance->SelectedImage, ImageManager::instance->glowImages[1].GlowImage.texture());
  app->Seconds(0.5f);
  app->Click("Back");
  app->Seconds(0.5f);
  ASSERT_EQ(app->SceneName(), "New");
  app->Frames(1);
  EXPECT_TRUE(ActiveInHierarchy(*app, "GlowScroll")) << "reopened at once, without the slide";
  EXPECT_FALSE(ActiveInHierarchy(*app, "HomePage"));
  // Scale 0 is where the opening slide leaves the mode buttons, against 1 on the home page. The
  // reopened list jumps straight to that end state.
  EXPECT_EQ(GameManager::instance->ModeGameParent->localScale.x, 0);
}

// Back from painting a picture far down its list: the list opens where that picture is, so
// the child sees the painting, framed, at once: in the middle, clear of the banner over the
// list's foot, as far as the list's ends allow (the first picture leaves it at the top).
TEST_F(HomeMenuTest, ComingBackShowsThePicturePaintedInItsList) {
  struct Case {
    TypeOfImage type;
    const char* list;
    size_t id;
  };
  // The ids are worked out from the catalog's sizes, so the cases near the end of a list stay
  // there when pictures are added. Together they cover a list's end, its middle and its start.
  const Case cases[] = {{TypeOfImage::Full, "ScrollRectImage", ImageManager::instance->coloringImage.size() - 1},
                        {TypeOfImage::Empty, "EmptyScrollRectImage", ImageManager::instance->emptyImage.size() - 2},
                        {TypeOfImage::Full, "ScrollRectImage", 14},
                        {TypeOfImage::Full, "ScrollRectImage", 0}};
  for (const Case& c : cases) {
    // Writing the two panel fields and loading the menu stands for a real trip to the canvas,
    // since the menu finds its way back from these fields alone.
    SetDisablePanel::instance->typeOfImage = c.type;
    SetDisablePanel::instance->SelectedImageID = static_cast<int>(c.id);
    engine::SceneManager::LoadScene("New");
    app->Seconds(1);
    const std::string entry = std::string(c.list) + "/Image " + std::to_string(c.id);
    const auto shown = app->RectOf(entry);
    const auto view = app->RectOf(std::string(c.list) + "/Viewport");
    ASSERT_TRUE(shown && view) << entry;
    EXPECT_GE(shown->y, view->y) << entry << " is in view";
    EXPECT_LE(shown->yMax(), view->yMax()) << entry << " is in view";
    // Only this picture is expected in the middle, within a tenth of the view's height. Pictures
    // near an end cannot be centred, because the list does not scroll past its first or last
    // entry; being fully in view is what is asked of them.
    if (c.id == 14) {
      EXPECT_NEAR(shown->center().y, view->center().y, view->height * 0.1f) << "in the middle";
    }
    if (c.id == 0) {
      EXPECT_FLOAT_EQ(GameManager::instance->ScrollRectImage->content->anchoredPosition().y, 0) << "the top stays";
    }
  }
}

TEST_F(HomeMenuTest, OtherActivitiesLeaveWithTheDefaultListType) {
  // Starts from Glow so that the change to Default can be seen. If the old type stayed, coming
  // back from the fireworks would open the glow list instead of the main page.
  SetDisablePanel::instance->typeOfImage = TypeOfImage::Glow;
  // The back button has a different name in different scenes. The three trips share one app, so
  // each must end on the menu before the next can begin.
  const std::pair<const char*, const char*> scenes[] = {
      {"FireWorks", "Back"}, {"ColorByNumber", "HomeBack"}, {"MemoryGame", "HomeBack"}};
  for (auto [scene, back] : scenes) {
    app->Click(scene);
    EXPECT_TRUE(CurtainBlocks());
    app->Seconds(1);
    EXPECT_EQ(app->SceneName(), scene);
    EXPECT_EQ(SetDisablePanel::instance->typeOfImage, TypeOfImage::Default);
    app->Click(back);
    app->Seconds(1);
    ASSERT_EQ(app->SceneName(), "New");
    EXPECT_TRUE(ActiveInHierarchy(*app, "HomePage")) << "Default opens the main page";
  }
}

// The neon button sits in the glow list but leads to a scene of its own. The curtain goes up at
// the tap, so a second tap cannot start anything during the wait; the scene is still the menu
// after 0.4 seconds and has changed by 0.7.
TEST_F(HomeMenuTest, FreeDrawingSwitchesToNeonAfterTheClick) {
  SetDisablePanel::instance->typeOfImage = TypeOfImage::Glow;
  Open("GlowColoring");
  app->Click("GlowScroll/Neon");
  EXPECT_EQ(SetDisablePanel::instance->typeOfImage, TypeOfImage::Glow) << "the list to come back to";
  EXPECT_TRUE(CurtainBlocks());
  app->Seconds(0.4f);
  EXPECT_EQ(app->SceneName(), "New") << "waits 0.5 s so the click is heard";
  app->Seconds(0.3f);
  EXPECT_EQ(app->SceneName(), "Neon");
}

TEST_F(HomeMenuTest, RateAndPrivacyOpenTheirLinksOnceAGrownUpSaysSo) {
  RecordingLinkOpener links;
  LinkOpener::SetCurrent(&links);
  GameManager::instance->RateUS();
  // Asking to rate must not open anything by itself; the link goes out once the gate has been
  // answered.
  EXPECT_TRUE(links.opened.empty()) << "the gate first";
  testsupport::AnswerGate();
  GameManager::instance->_PrivacyPolicy();
  testsupport::AnswerGate();
  ASSERT_EQ(links.opened.size(), 2u);
  EXPECT_EQ(links.opened[0], "market://details?id=art.plumwick.kids");
  // Searching backwards from position 0 can only match at the start, so this tests the prefix: the
  // policy is a page on the device, not on the web.
  EXPECT_EQ(links.opened[1].rfind("file:///", 0), 0u);
  EXPECT_NE(links.opened[1].find("/privacy/privacy.html"), std::string::npos);
  // With no address there is nothing to protect, so the gate is not shown and the count of opened
  // links stays at 2.
  GameManager::instance->UrlPrivacyPolicy.clear();
  GameManager::instance->_PrivacyPolicy();
  EXPECT_FALSE(GrownUpGate::current());
  EXPECT_EQ(links.opened.size(), 2u) << "an empty link plays the click only";
}

TEST_F(HomeMenuTest, SafeAreaEndsAtTheBottomWithoutABanner) {
  // The area's lower-left anchor sits in its parent's corner, so the y of offsetMin is the gap
  // left free at the bottom. Without a stored banner height that gap is 0. ResizeAreas takes the
  // stored height in screen pixels and converts it to canvas units.
  auto& area = *GameManager::instance->SafeAreas.at(0);
  EXPECT_FALSE(engine::Settings::HasKey(SettingsKeys::BannerHeight));
  EXPECT_FLOAT_EQ(area.offsetMin().y, 0);
  EXPECT_EQ(area.anchorMin(), (engine::Vec2{0, 0}));
  engine::Settings::SetFloat(SettingsKeys::BannerHeight, 100);
  GameManager::instance->ResizeAreas();
  // 960 screen pixels over 1920 canvas units: 100 pixels are 200 units.
  EXPECT_FLOAT_EQ(area.offsetMin().y, 200);
}

// Holds only the folder and starts no app. A test can thus prepare settings or paintings first,
// and can restart by letting one app go out of scope before starting the next on the same folder.
class HomeStoredStateTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
};

// One tap on the lock only asks; "Not now", the veil and Escape keep the coins.
TEST_F(HomeStoredStateTest, CoinUnlockAsksOnceAndOnlyYesSpends) {
  auto app = StartHome(dir.str());
  app->Click("FullColoring");
  app->Seconds(0.8f);
  // The three ways to refuse run one after another in the same app. Each round taps the lock
  // again, so it also proves that the previous refusal left the entry locked and the question able
  // to reopen.
  for (const char* answer : {"ConfirmNo", "veil", "Escape"}) {
    app->Click("ScrollRectImage/Image 3/unlockCoinsButton");
    app->Seconds(0.4f);
    ASSERT_TRUE(app->Find("ConfirmPanel")) << answer;
    EXPECT_EQ(TextOf(*app, "ConfirmPanel/Question"), "Unlock for 100 coins?");
    EXPECT_EQ(TextOf(*app, "ConfirmPanel/Detail"), "You have 300 coins");
    EXPECT_TRUE(app->Find("ConfirmPanel/Picture/Image")) << "the picture the coins are for";
    if (std::string(answer) == "Escape")
      app->Key("Escape");
    else if (std::string(answer) == "veil")
      app->Tap(20, 20);
    else
      app->Click(answer);
    app->Seconds(0.4f);
    EXPECT_FALSE(app->Find("ConfirmPanel")) << answer;
    EXPECT_EQ(TextOf(*app, "CoinText"), "300") << answer;
    EXPECT_TRUE(Entry(*app, "ScrollRectImage", kCoinLocked)->LockedCoin) << answer;
    EXPECT_TRUE(app->Find("ScrollRectImage")) << "Escape closed only the question";
  }
}

TEST_F(HomeStoredStateTest, CoinUnlockTakes100AndSurvivesARestart) {
  {
    // The inner block ends the first app before the second opens the same store.
    auto app = StartHome(dir.str());
    app->Click("FullColoring");
    app->Seconds(0.8f);
    app->Click("ScrollRectImage/Image 3/unlockCoinsButton");
    app->Click("ConfirmYes");
    app->Seconds(0.8f);
    EXPECT_EQ(TextOf(*app, "CoinText"), "200");
    SetImage* entry = Entry(*app, "ScrollRectImage", kCoinLocked);
    EXPECT_FALSE(entry->locked());
    EXPECT_FALSE(entry->unlockCoinsButton->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(entry->gameObject()->localScale.x, 1) << "the unlock shake ends at scale 1";
    EXPECT_EQ(StoredIdList::Read(SettingsKeys::LockedImage), std::vector<int>{kCoinLocked});
    // The file is read while the app is still running, so the unlock and the payment must have
    // been written at the purchase and not at shutdown. The second search matches the exact
    // spacing of the stored text, so a change to how settings are written will show up here too.
    const auto stored = engine::Files::ReadAllText(dir.str() + "/settings.json");
    EXPECT_NE(stored.value_or("").find("LockedImage"), std::string::npos) << "the unlock is flushed";
    EXPECT_NE(stored.value_or("").find(R"("CoinCount": {"t":"i","v":200})"), std::string::npos)
        << "and the payment with it, so a kill now cannot give it away";
    app->Click("ScrollRectImage/Image 3/playButton");
    app->Seconds(1);
    EXPECT_EQ(app->SceneName(), "Coloring");
  }
  auto app = StartHome(dir.str());
  // Still 200: a restart neither charges again nor hands out the first-run 300.
  EXPECT_EQ(engine::Settings::GetInt(SettingsKeys::CoinCount), 200);
  EXPECT_FALSE(ImageManager::instance->coloringImage[kCoinLocked].LockedCoin);
}

TEST_F(HomeStoredStateTest, GlowUnlockIsStoredUnderItsOwnKey) {
  {
    auto app = StartHome(dir.str());
    app->Click("GlowColoring");
    app->Seconds(0.8f);
    app->Click("GlowScroll/Image 4/unlockCoinsButton");
    app->Click("ConfirmYes");
    app->Frames(2);
    // Each list has its own key because the ids overlap. Stored under the shared name, glow
    // picture 4 would also unlock full picture 4.
    EXPECT_EQ(StoredIdList::Read(SettingsKeys::GlowLockedImage), std::vector<int>{kGlowCoinLocked});
    EXPECT_FALSE(engine::Settings::HasKey(SettingsKeys::LockedImage));
  }
  auto app = StartHome(dir.str());
  app->Click("GlowColoring");
  app->Seconds(0.8f);
  SetImage* entry = Entry(*app, "GlowScroll", kGlowCoinLocked);
  ASSERT_TRUE(entry);
  EXPECT_FALSE(entry->unlockCoinsButton->gameObject()->activeSelf());
  // Exactly one listener: none would leave the unlocked picture dead, and two would start it twice
  // on one tap.
  EXPECT_EQ(entry->playButton->onClick.listenerCount(), 1u);
}

TEST_F(HomeStoredStateTest, AnOutlineBoughtWithCoinsStaysUnlockedAndLeavesTheFullPicture) {
  {
    auto app = StartHome(dir.str());
    app->Click("EmptyColoring");
    app->Seconds(0.8f);
    app->Click("EmptyScrollRectImage/Image 3/unlockCoinsButton");
    app->Click("ConfirmYes");
    app->Frames(2);
    // Picture 3 is coin-locked both as an outline and in colour, which makes it the case where a
    // mix-up of the two lists would show. The purchase opens the outline alone, now and after the
    // restart.
    EXPECT_EQ(StoredIdList::Read(SettingsKeys::EmptyLockedImage), std::vector<int>{3});
    EXPECT_FALSE(engine::Settings::HasKey(SettingsKeys::LockedImage));
    EXPECT_TRUE(ImageManager::instance->coloringImage[3].LockedCoin);
  }
  auto app = StartHome(dir.str());
  EXPECT_FALSE(ImageManager::instance->emptyImage[3].LockedCoin);
  EXPECT_TRUE(ImageManager::instance->coloringImage[3].LockedCoin);
  app->Click("EmptyColoring");
  app->Seconds(0.8f);
  EXPECT_FALSE(Entry(*app, "EmptyScrollRectImage", 3)->locked());
}

TEST_F(HomeStoredStateTest, TooFewCoinsOpenThePanelAndTakeNothing) {
  // One coin short of the price of 100. The store must be prepared before the app starts, and
  // PrepareStore marks the first-run reset as done, which would otherwise put the count back to
  // 300.
  PrepareStore(dir.str(), [] { engine::Settings::SetInt(SettingsKeys::CoinCount, 99); });
  auto app = StartHome(dir.str());
  EXPECT_EQ(TextOf(*app, "CoinText"), "99");
  app->Click("FullColoring");
  app->Seconds(0.8f);
  app->Click("ScrollRectImage/Image 3/unlockCoinsButton");
  app->Seconds(0.4f);
  // The popup takes the place of the question, so there is no offer to accept. Count, lock and
  // stored list are then checked to be untouched.
  EXPECT_TRUE(GameManager::instance->NotEnoughCoinsPopup->activeSelf());
  EXPECT_EQ(engine::Settings::GetInt(SettingsKeys::CoinCount), 99);
  EXPECT_TRUE(Entry(*app, "ScrollRectImage", kCoinLocked)->LockedCoin);
  EXPECT_FALSE(engine::Settings::HasKey(SettingsKeys::LockedImage));
  app->Click("NotEnoughCoinsPopup/OK");
  EXPECT_FALSE(GameManager::instance->NotEnoughCoinsPopup->activeSelf());
  // The panel shows where coins are won: the memory game.
  app->Click("ScrollRectImage/Image 3/unlockCoinsButton");
  app->Seconds(0.4f);
  app->Click("NotEnoughCoinsPopup/EarnCoins");
  app->Seconds(1.5f);
  EXPECT_EQ(app->SceneName(), "MemoryGame");
}

TEST_F(HomeStoredStateTest, ExactlyOneHundredCoinsIsEnough) {
  // The boundary from the other side: 100 coins against a price of 100 leaves 0, so the comparison
  // must allow equality.
  PrepareStore(dir.str(), [] { engine::Settings::SetInt(SettingsKeys::CoinCount, 100); });
  auto app = StartHome(dir.str());
  app->Click("FullColoring");
  app->Seconds(0.8f);
  app->Click("ScrollRectImage/Image 3/unlockCoinsButton");
  app->Click("ConfirmYes");
  app->Frames(2);
  EXPECT_EQ(TextOf(*app, "CoinText"), "0");
  EXPECT_FALSE(Entry(*app, "ScrollRectImage", kCoinLocked)->locked());
}

TEST_F(HomeStoredStateTest, SavedPaintingsReplaceCatalogPicturesUnlocked) {
  // One painting for a coin-locked picture and one for a promotion. A child's own work outranks
  // both, since it could not have been painted unless the picture was once open.
  WriteSavedPainting(dir.str(), "image_full_3.png", 64);
  WriteSavedPainting(dir.str(), "image_full_6.png", 64);
  auto app = StartHome(dir.str());
  app->Click("FullColoring");
  app->Seconds(0.8f);
  for (int id : {kCoinLocked, kPromotion}) {
    SetImage* entry = Entry(*app, "ScrollRectImage", id);
    ASSERT_TRUE(entry->Loaded) << id;
    EXPECT_FALSE(entry->locked()) << id;
    EXPECT_FALSE(entry->PersonalAd) << id;
    EXPECT_FALSE(entry->AdIcon->gameObject()->activeSelf()) << id;
    EXPECT_FALSE(entry->unlockCoinsButton->gameObject()->activeSelf()) << id;
    EXPECT_EQ(entry->image->texture()->width(), 64) << "the painting, not the catalog picture";
    EXPECT_EQ(entry->image->texture()->image().GetPixel(5, 5), (engine::Color32{255, 0, 128, 255}));
  }
  // An entry without a painting still finishes loading, from the catalog.
  EXPECT_TRUE(Entry(*app, "ScrollRectImage", 1)->Loaded);
  // The lock is lifted in the entry alone. Were the catalog changed, the picture would count as
  // bought.
  EXPECT_TRUE(ImageManager::instance->coloringImage[kCoinLocked].LockedCoin) << "the catalog keeps its lock";
}

// A saved painting cut short by a full disk or a copy, emptied, or never a PNG once locked
// its picture away: the entry kept its loading icon and a tap did nothing. Now the list shows
// the catalog picture, the bad file is logged and kept aside, and the picture opens.
TEST_F(HomeStoredStateTest, AnUnreadablePaintingShowsTheCatalogPictureAndOpens) {
  const std::string folder = dir.str() + "/MyCreation/";
  WriteSavedPainting(dir.str(), "image_full_1.png", 256);
  const auto good = engine::Files::ReadAllBytes(folder + "image_full_1.png");
  ASSERT_TRUE(good);
  // The first half of a valid file: it still begins as a proper PNG, so the damage only shows once
  // decoding runs out of data. The other two cases are an empty file and text that never was a
  // PNG.
  const std::vector<uint8_t> half(good->begin(), good->begin() + static_cast<long>(good->size() / 2));
  const std::pair<const char*, std::vector<uint8_t>> broken[] = {
      {"image_full_1.png", half}, {"image_full_2.png", {}}, {"image_full_4.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}}};
  for (const auto& [name, bytes] : broken) ASSERT_TRUE(engine::Files::WriteAllBytes(folder + name, bytes));
  auto app = StartHome(dir.str());
  app->Click("FullColoring");
  app->Seconds(0.8f);
  for (const auto& [name, bytes] : broken) {
    // The prefix image_full_ is 11 characters long, so index 11 is the picture number. This works
    // for one-digit ids only.
    const int id = name[11] - '0';
    SetImage* entry = Entry(*app, "ScrollRectImage", id);
    ASSERT_TRUE(entry->Loaded) << name;
    EXPECT_FALSE(entry->LoadingIcon->activeSelf()) << name;
    // The list draws the thumbnail, unlike the canvas, which is given the full texture.
    EXPECT_EQ(entry->image->texture(), ImageManager::instance->coloringImage[static_cast<size_t>(id)].OriginImage.thumbnail())
        << name << " shows the catalog picture";
    EXPECT_TRUE(app->LogContains("The saved painting " + folder + name + " cannot be read")) << name;
    EXPECT_FALSE(fs::exists(folder + name)) << name;
    // The bytes must be unchanged, even for the empty file, so that nothing is lost by setting it
    // aside.
    EXPECT_EQ(engine::Files::ReadAllBytes(folder + name + ".corrupt.1"), bytes) << name << " is kept aside";
  }
  app->Click("ScrollRectImage/Image 1/playButton");
  app->Seconds(2);
  EXPECT_EQ(app->SceneName(), "Coloring");
  // Opening the picture does not by itself write a new painting under the old name.
  EXPECT_FALSE(fs::exists(folder + "image_full_1.png")) << "the canvas starts from the picture";
}

// A saved painting with transparent areas (a white square on transparent black) is drawn
// scaled up in its entry; the hidden black once showed as a grey frame round the square.
TEST_F(HomeStoredStateTest, AScaledPaintingWithTransparentAreasShowsNoFringe) {
  // White fills columns and rows 4 to 11, so its edges lie a quarter of the way in from each side,
  // well inside the sampled range.
  engine::Image small(16, 16, engine::Color32{0, 0, 0, 0});
  for (int y = 4; y < 12; ++y)
    for (int x = 4; x < 12; ++x) small.SetPixel(x, y, engine::Color32{255, 255, 255, 255});
  ASSERT_TRUE(engine::Files::CreateDirectory(dir.str() + "/MyCreation"));
  ASSERT_TRUE(engine::Files::WriteAllBytes(dir.str() + "/MyCreation/image_full_0.png", engine::EncodePng(small)));
  auto app = StartHome(dir.str());
  app->Click("FullColoring");
  app->Seconds(0.8f);
  const auto rect = app->RectOf("ScrollRectImage/Image 0/playButton/image");
  ASSERT_TRUE(rect);
  const engine::Image screen = app->Screen();
  int darkest = 255;
  // Samples run along a horizontal line through the middle, which crosses the left and right edges
  // of the square, and along the diagonal, which crosses its corners. The outer 5 percent is left
  // out to stay clear of the card's rim.
  for (float f = 0.05f; f < 0.95f; f += 0.01f)
    for (float g : {0.5f, f}) {
      // RectOf measures from the top of the screen while image rows count from the bottom, hence
      // the subtraction.
      const engine::Color32 c = screen.GetPixel(static_cast<int>(rect->x + f * rect->width),
                                                screen.height() - 1 - static_cast<int>(rect->y + g * rect->height));
      darkest = std::min({darkest, int(c.r), int(c.g), int(c.b)});
    }
  // Halfway across an edge, plain filtering mixes white with hidden black into grey 128 at half
  // opacity, which over a white card gives about 191. That is well below 240, while a correct
  // blend stays at 255.
  EXPECT_GE(darkest, 240) << "white on a white card shows no grey anywhere";
}

TEST_F(HomeStoredStateTest, MutedSoundStaysMutedAfterARestart) {
  {
    auto app = StartHome(dir.str());
    app->Click("SettingsButton");
    app->Seconds(0.5f);
    // Checked in memory and in the store, as text, since the restart below can only learn it from
    // the store.
    app->Click("SoundButton");
    EXPECT_TRUE(SoundManager::instance->EffectMuet);
    EXPECT_EQ(engine::Settings::GetString(SettingsKeys::SoundStatut), "True");
  }
  auto app = StartHome(dir.str());
  // The toggle being on means muted, not sounding.
  EXPECT_TRUE(GameManager::instance->SoundButton->isOn());
  EXPECT_TRUE(SoundManager::instance->EffectMuet);
  // Forgets anything recorded during the start, so the empty list speaks for the click and the
  // slide alone.
  app->audio().Clear();
  app->Click("FullColoring");
  app->Seconds(1);
  EXPECT_TRUE(app->audio().plays().empty());
}

}  // namespace

namespace {

TEST_F(HomeMenuTest, TappingTheTitlePlaysItsSound) {
  // Plays from the start of the app are dropped first, so the count of one belongs to the tap on
  // the title.
  app->audio().Clear();
  app->Click("LogoImage");
  ASSERT_EQ(app->audio().plays().size(), 1u);
  EXPECT_EQ(app->audio().plays()[0].clip, "Slash");
  EXPECT_EQ(app->SceneName(), "New");
}

}  // namespace
