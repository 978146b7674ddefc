// The color-by-number game state: colouring by number, rewards, the popup actions, the works
// list and the saved document.
#include <gtest/gtest.h>

#include "CbnFixtures.h"
#include "colorbynumber/framework/SaveManager.h"
#include "colorbynumber/framework/Utilities.h"
#include "colorbynumber/game/GameEventManager.h"
#include "colorbynumber/game/GameManager.h"
#include "colorbynumber/levels/LoadManager.h"
#include "common/CoinManager.h"
#include "engine/core/Object.h"
#include "engine/settings/Settings.h"
#include "common/SettingsKeys.h"

using namespace cbntest;
using Plumwick::ObjectList;
using Plumwick::SaveManager;
using Plumwick::Utilities;
using namespace Plumwick::PictureColoring;

namespace {

// Stands in for the app's screens and records what the game asks for. No popup closes by itself;
// its callback waits in popups until a test answers it through ClosePopup.
class FakeNavigation : public GameNavigation {
 public:
  struct Popup {
    std::string id;
    ObjectList data;
    PopupClosed onClosed;
  };
  void ShowScreen(const std::string& screenId) override { screens.push_back(screenId); }
  void ShowPopup(const std::string& popupId, ObjectList inData, PopupClosed onClosed) override {
    popups.push_back({popupId, std::move(inData), std::move(onClosed)});
  }
  void ShowInterstitial() override { ++interstitials; }

  std::vector<std::string> screens;
  std::vector<Popup> popups;
  int interstitials = 0;
};

// Keeps each level under its own name beside the categories that hold the same pointers, so a test
// can compare what the game returns with the exact level it set up.
struct Catalog {
  LevelDataPtr pond, hill, strip, grey;
  std::vector<CategoryData> categories;
};

// Both counts are read through static calls, so they also work in the test that removes the
// CoinManager object from the scene.
int Coins() { return Plumwick::CoinManager::CoinCount(); }
int Hints() { return Plumwick::CoinManager::HintCount(); }

}  // namespace

class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Coins, hints and the paid marks live in the settings store, so it is emptied first. Expected
    // balances build on the starting 300 coins: 350 after pond's reward of 50, 200 after hill's
    // price of 100.
    engine::Settings::DeleteAll();
    // pond: colour 0 at the left, colour 1 bottom right, a never-coloured square top right.
    world.AddLevel("pond", LevelBuilder(16, 16)
                               .Color(255, 0, 0)
                               .Color(0, 0, 255)
                               .Rect(0, 0, 0, 8, 8)
                               .Rect(1, 8, 0, 8, 8)
                               .Rect(0, 0, 8, 8, 8)
                               .Rect(-1, 8, 8, 8, 8)
                               .Bytes());
    world.AddLevel("hill", LevelBuilder(8, 8).Color(0, 255, 0).Rect(0, 0, 0, 4, 8).Rect(0, 4, 0, 4, 8).Bytes());
    LevelBuilder strip(40, 2);
    strip.Color(9, 9, 9);
    // Region i covers x from 2i to 2i + 1, so a tap at x = 2 * i hits region i. Tests rely on this
    // to turn a region number into a tap.
    for (int i = 0; i < 20; ++i) strip.Rect(0, 2 * i, 0, 2, 2);
    world.AddLevel("strip", strip.Bytes());
    // The only region has colour -1 and the level has no palette at all, which makes it a level
    // where no tap can succeed.
    world.AddLevel("grey", LevelBuilder(8, 8).Rect(-1, 0, 0, 8, 8).Bytes());
  }

  Catalog MakeCatalog() {
    Catalog c;
    c.pond = EngineWorld::Level("pond", "pond\nlevels/pond");
    c.pond->coinsToAward = 50;
    c.hill = EngineWorld::Level("hill", "hill\nlevels/hill");
    c.hill->locked = true;
    c.hill->coinsToUnlock = 100;
    c.strip = EngineWorld::Level("strip", "strip\nlevels/strip");
    c.grey = EngineWorld::Level("grey", "grey\nlevels/grey");
    // strip and pond sit in both categories on purpose: lists built from the catalog show them
    // twice, while their progress is a single record per level id.
    c.categories = {{"First", {c.pond, c.hill, c.strip}}, {"Second", {c.grey, c.strip, c.pond}}};
    return c;
  }

  // The scene's objects, as the scene builder makes them; the catalog is fresh each time.
  void BuildScene() {
    catalog = MakeCatalog();
    {
      // The manager fields below are filled in while this scope is open, so the whole scene is
      // wired up before it closes.
      engine::Engine::ConstructionScope scope;
      engine::Object::Create("CoinManager")->AddComponent<Plumwick::CoinManager>();
      auto* saves = engine::Object::Create("SaveManager")->AddComponent<SaveManager>();
      saves->enableEncryption = true;
      events = engine::Object::Create("GameEventManager")->AddComponent<GameEventManager>();
      loads = engine::Object::Create("LoadManager")->AddComponent<LoadManager>();
      game = engine::Object::Create("GameManager")->AddComponent<GameManager>();
      game->categories = catalog.categories;
      game->awardHints = true;
      game->navigation = &navigation;
    }
    for (const char* id : {GameEventManager::LevelLoading, GameEventManager::LevelLoadFinished,
                           GameEventManager::LevelPlayed, GameEventManager::LevelCompleted,
                           GameEventManager::LevelProgressDeleted, GameEventManager::LevelUnlocked})
      events->RegisterEventHandler(id, [this](const std::string& eventId, const ObjectList& data) {
        // An entry is the event id plus a suffix taken from the first data item: a level gives
        // "LevelPlayed:pond", a bool gives "LevelLoadFinished:true", and anything else leaves the
        // bare id, as with "LevelLoading". Tests count these exact strings.
        std::string entry = eventId;
        if (!data.empty() && data[0].type() == typeid(LevelDataPtr)) entry += ":" + std::any_cast<LevelDataPtr>(data[0])->Id();
        if (!data.empty() && data[0].type() == typeid(bool)) entry += std::any_cast<bool>(data[0]) ? ":true" : ":false";
        sent.push_back(entry);
      });
    world.Frame();
  }

  void StartAndLoad(const LevelDataPtr& level) {
    // The count is taken before StartLevel because a level whose file is already loaded finishes
    // inside that call. Read afterwards, the count would include that event and the wait would
    // never end well.
    const size_t before = Count("LevelLoadFinished:true");
    game->StartLevel(level);
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
    // checks still run and may fail as a consequence.
    ASSERT_TRUE(world.RunUntil([&] { return Count("LevelLoadFinished:true") > before; }));
  }
  bool Tap(int x, int y, int color) {
    // Clearing the outputs first keeps a refused tap from showing the flags of an earlier
    // successful one.
    last = {};
    return game->TryColorRegion(x, y, color, last.completed, last.hint, last.coins);
  }
  // Colours regions 0, 2 and 1 in that order, which is every region of pond that has a colour.
  // Region 3 has colour -1 and is not needed, so the last tap completes the level. The level must
  // be active and loaded.
  void ColourPond() {
    EXPECT_TRUE(Tap(2, 2, 0));
    EXPECT_TRUE(Tap(2, 10, 0));
    EXPECT_TRUE(Tap(10, 2, 1));
  }
  size_t Count(const std::string& entry) const { return static_cast<size_t>(std::count(sent.begin(), sent.end(), entry)); }
  // Shows the state in memory as a save would write it, without touching the disk; OnDisk in the
  // derived fixture reads the actual file.
  std::string SavedText() { return Utilities::ConvertToJsonString(game->Save()); }
  void ClosePopup(bool cancelled, ObjectList outData) {
    ASSERT_FALSE(navigation.popups.empty());
    // The popup is copied before its callback runs, since the callback may lead to another
    // ShowPopup, and growing the vector would move the element being used. The entry also stays in
    // the list, so one popup can be answered several times.
    auto popup = navigation.popups.back();
    popup.onClosed(cancelled, outData);
  }
  std::string SaveFile() const { return world.data.str() + "/SaveFiles/game_manager.json"; }
  void WriteSaveFile(const std::string& document) {
    engine::Files::CreateDirectory(world.data.str() + "/SaveFiles");
    // EncryptDecrypt is its own inverse with the same key: the tests use this one call both to
    // write a readable save and to read one back.
    engine::Files::WriteAllText(SaveFile(), Utilities::EncryptDecrypt(document, SaveManager::DefaultKey));
  }

  struct Outputs {
    bool completed = false, hint = false, coins = false;
  } last;
  EngineWorld world;
  FakeNavigation navigation;
  Catalog catalog;
  GameManager* game = nullptr;
  LoadManager* loads = nullptr;
  GameEventManager* events = nullptr;
  std::vector<std::string> sent;
};

TEST_F(GameManagerTest, ColouringALevelFromStartToFinish) {
  BuildScene();
  game->StartLevel(catalog.pond);
  EXPECT_EQ(game->ActiveLevelData(), catalog.pond);
  EXPECT_EQ(navigation.interstitials, 1);
  EXPECT_EQ(navigation.screens, std::vector<std::string>{"game"});
  EXPECT_EQ(sent, std::vector<std::string>{"LevelLoading"});
  EXPECT_TRUE(game->IsLevelLoading());
  ASSERT_TRUE(world.RunUntil([&] { return Count("LevelLoadFinished:true") == 1; }));
  EXPECT_FALSE(game->IsLevelLoading());

  EXPECT_FALSE(Tap(2, 2, 1));     // another colour
  EXPECT_FALSE(Tap(100, 2, 0));   // outside every region
  // The colour passed matches the region's own -1, so equality of colours is not enough: a
  // negative colour must be refused in its own right.
  EXPECT_FALSE(Tap(10, 10, -1));  // a region that is never coloured
  // Three refused taps must leave no trace. A record, and with it the LevelPlayed event, comes
  // only with the first region that is really coloured.
  EXPECT_FALSE(game->IsLevelPlaying("pond"));
  EXPECT_EQ(Count("LevelPlayed:pond"), 0u);

  EXPECT_TRUE(Tap(2, 2, 0));
  EXPECT_FALSE(last.completed);
  EXPECT_EQ(Count("LevelPlayed:pond"), 1u);
  EXPECT_TRUE(game->IsLevelPlaying("pond"));
  EXPECT_FALSE(Tap(2, 2, 0));  // already coloured
  EXPECT_TRUE(Tap(2, 10, 0));
  EXPECT_EQ(Count("LevelPlayed:pond"), 1u);
  EXPECT_EQ(Count("LevelCompleted:pond"), 0u);

  // The third region completes the level although the fourth is still uncoloured, because regions
  // of colour -1 do not count towards completion.
  EXPECT_TRUE(Tap(10, 2, 1));
  EXPECT_TRUE(last.completed);
  EXPECT_TRUE(last.hint);
  EXPECT_TRUE(last.coins);
  EXPECT_EQ(Count("LevelCompleted:pond"), 1u);
  EXPECT_EQ(Hints(), 6);
  EXPECT_EQ(Coins(), 350);
  EXPECT_TRUE(catalog.pond->LevelSaveData()->isCompleted);
  EXPECT_TRUE(game->AwardedLevels().Contains("pond"));
}

TEST_F(GameManagerTest, RestartingAndColouringAgainGivesNoSecondReward) {
  BuildScene();
  StartAndLoad(catalog.pond);
  ColourPond();
  // The level now has progress, so selecting it asks through a popup instead of starting it. The
  // popup's data is the level followed by whether it is locked.
  game->LevelSelected(catalog.pond);
  ASSERT_EQ(navigation.popups.size(), 1u);
  EXPECT_EQ(navigation.popups[0].id, "level_selected");
  ASSERT_EQ(navigation.popups[0].data.size(), 2u);
  EXPECT_EQ(std::any_cast<LevelDataPtr>(navigation.popups[0].data[0]), catalog.pond);
  EXPECT_FALSE(std::any_cast<bool>(navigation.popups[0].data[1]));
  ClosePopup(false, {std::string("restart")});
  EXPECT_EQ(Count("LevelProgressDeleted:pond"), 1u);
  // Restart drops the record and starts the level again, but the level does not count as playing
  // until a region is coloured. That is why LevelPlayed is sent a second time below.
  EXPECT_FALSE(game->IsLevelPlaying("pond"));
  EXPECT_EQ(Count("LevelLoadFinished:true"), 2u);  // already loaded: finished at once
  ColourPond();
  EXPECT_TRUE(last.completed);
  // The awarded mark outlives the deleted record. Completion is reported again, with its event,
  // but neither coins nor hint are paid twice.
  EXPECT_FALSE(last.hint);
  EXPECT_FALSE(last.coins);
  EXPECT_EQ(Count("LevelCompleted:pond"), 2u);
  EXPECT_EQ(Count("LevelPlayed:pond"), 2u);
  EXPECT_EQ(Coins(), 350);
  EXPECT_EQ(Hints(), 6);
}

TEST_F(GameManagerTest, UnlockingNeedsOneHundredCoins) {
  BuildScene();
  // One coin short of hill's price of 100: the answer "unlock" must then change nothing, neither
  // the balance nor the lock nor the screen.
  Plumwick::CoinManager::SetCoinCount(99);
  game->LevelSelected(catalog.hill);
  ASSERT_EQ(navigation.popups.size(), 1u);
  EXPECT_TRUE(std::any_cast<bool>(navigation.popups[0].data[1]));
  ClosePopup(false, {std::string("unlock")});
  EXPECT_EQ(Coins(), 99);
  EXPECT_FALSE(catalog.hill->LevelSaveData()->isUnlocked);
  EXPECT_TRUE(navigation.screens.empty());
  EXPECT_FALSE(game->ActiveLevelData());

  // Exactly the price is enough and leaves 0. The level is selected again to get a new popup, and
  // ClosePopup answers the latest one.
  Plumwick::CoinManager::SetCoinCount(100);
  game->LevelSelected(catalog.hill);
  ClosePopup(false, {std::string("unlock")});
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(catalog.hill->LevelSaveData()->isUnlocked);
  EXPECT_TRUE(game->UnlockedLevels().Contains("hill"));
  EXPECT_EQ(Count("LevelUnlocked:hill"), 1u);
  EXPECT_EQ(game->ActiveLevelData(), catalog.hill);
  EXPECT_EQ(navigation.screens, std::vector<std::string>{"game"});

  // Unlocked and without progress: the level starts without the popup.
  game->OnSwitchingScreens("game", "main");
  game->LevelSelected(catalog.hill);
  // The count stays at the two popups from before. Leaving the game screen had cleared the active
  // level, so the next check proves a new start and not a leftover.
  EXPECT_EQ(navigation.popups.size(), 2u);
  EXPECT_EQ(game->ActiveLevelData(), catalog.hill);
}

TEST_F(GameManagerTest, PopupAnswersThatMeanNothingDoNothing) {
  BuildScene();
  game->LevelSelected(catalog.hill);
  // With 500 coins the unlock is affordable, so an unchanged balance shows that the answer was
  // ignored and not that money was lacking.
  Plumwick::CoinManager::SetCoinCount(500);
  // Four answers to the same popup: cancelled although it names an action, an empty list, a value
  // that is not a string, and an unknown action. The list is empty in one case and of the wrong
  // type in another, so both must be checked before the value is used.
  ClosePopup(true, {std::string("unlock")});
  ClosePopup(false, {});
  ClosePopup(false, {42});
  ClosePopup(false, {std::string("dance")});
  EXPECT_EQ(Coins(), 500);
  EXPECT_FALSE(game->ActiveLevelData());
  EXPECT_TRUE(navigation.screens.empty());
}

TEST_F(GameManagerTest, ContinueStartsAndDeleteOnlyDeletes) {
  BuildScene();
  StartAndLoad(catalog.pond);
  EXPECT_TRUE(Tap(2, 2, 0));
  game->OnSwitchingScreens("game", "main");
  game->LevelSelected(catalog.pond);
  ClosePopup(false, {std::string("continue")});
  EXPECT_EQ(game->ActiveLevelData(), catalog.pond);
  // Continue must keep the region coloured before leaving, which is what sets it apart from
  // restart.
  EXPECT_TRUE(catalog.pond->LevelSaveData()->coloredRegions.Contains(0));
  game->OnSwitchingScreens("game", "main");
  game->LevelSelected(catalog.pond);
  ClosePopup(false, {std::string("delete")});
  // Delete clears the progress and stays where it is; no level becomes active. Asking for the save
  // data afterwards still gives a record, an empty one.
  EXPECT_FALSE(game->ActiveLevelData());
  EXPECT_FALSE(game->IsLevelPlaying("pond"));
  EXPECT_TRUE(catalog.pond->LevelSaveData()->coloredRegions.empty());
}

TEST_F(GameManagerTest, DeletingProgressKeepsTheRewardAndUnlockMarks) {
  BuildScene();
  StartAndLoad(catalog.pond);
  ColourPond();
  game->UnlockLevel(catalog.hill);
  StartAndLoad(catalog.hill);
  EXPECT_TRUE(Tap(1, 1, 0));
  game->DeleteLevelSaveData(catalog.pond);
  // Only hill keeps a record, yet pond is still listed as awarded. Losing that mark with the
  // progress would let a child earn the 50 coins again and again.
  EXPECT_EQ(SavedText(),
            R"({"levels":[{"key":"hill","data":{"colored_regions":"0","is_completed":false}}],)"
            R"("awarded":"pond","unlocked":"hill"})");
}

TEST_F(GameManagerTest, ARecordKeepsTheOrderInWhichRegionsWereColoured) {
  BuildScene();
  StartAndLoad(catalog.strip);
  // The numbers are deliberately unsorted; a container that sorts would save "0;4;17" and lose the
  // order of colouring.
  for (int region : {4, 0, 17}) EXPECT_TRUE(Tap(2 * region, 0, 0));
  const std::string text = SavedText();
  EXPECT_EQ(text, R"({"levels":[{"key":"strip","data":{"colored_regions":"4;0;17","is_completed":false}}],)"
                  R"("awarded":"","unlocked":""})");
  // A manager outside any scene, with no catalog, is enough to load and save, so records do not
  // depend on the levels being known.
  GameManager fresh;
  fresh.LoadSaveData(true, nlohmann::json::parse(text));
  EXPECT_EQ(Utilities::ConvertToJsonString(fresh.Save()), text);
  const auto record = fresh.GetLevelSaveData("strip");
  EXPECT_EQ(std::vector<int32_t>(record->coloredRegions.begin(), record->coloredRegions.end()),
            (std::vector<int32_t>{4, 0, 17}));
}

TEST_F(GameManagerTest, WorksListCompletedLevelsFirstThenLevelsInProgress) {
  WriteSaveFile(R"({"levels":[)"
                R"({"key":"pond","data":{"colored_regions":"0","is_completed":false}},)"
                R"({"key":"strip","data":{"colored_regions":"1;2","is_completed":true}},)"
                R"({"key":"hill","data":{"colored_regions":"1","is_completed":false}}],)"
                R"("awarded":"strip","unlocked":"hill"})");
  BuildScene();
  // Starts with a level that has no record, to show that the list is replaced and not appended to.
  std::vector<LevelDataPtr> works{catalog.grey};
  game->GetMyWorksLevelDatas(works);
  // Within each group the order is the catalog's and not the save file's, and levels in two
  // categories appear twice. The catalog runs pond, hill, strip, grey, strip, pond: the completed
  // ones give strip, strip, and those in progress give pond, hill, pond.
  EXPECT_EQ(works, (std::vector<LevelDataPtr>{catalog.strip, catalog.strip, catalog.pond, catalog.hill, catalog.pond}));
  EXPECT_TRUE(catalog.hill->LevelSaveData()->isUnlocked);
}

TEST_F(GameManagerTest, ARecordOfAnUnknownLevelIsKept) {
  WriteSaveFile(R"({"levels":[{"key":"ghost","data":{"colored_regions":"3;9","is_completed":true}}],)"
                R"("awarded":"ghost","unlocked":""})");
  BuildScene();
  EXPECT_TRUE(game->IsLevelPlaying("ghost"));
  StartAndLoad(catalog.pond);
  EXPECT_TRUE(Tap(2, 2, 0));
  // The unknown record keeps its place, its regions and its award through a later save, and the
  // new one follows it. Dropping it would lose progress on a level that is missing from the
  // catalog.
  EXPECT_EQ(SavedText(), R"({"levels":[{"key":"ghost","data":{"colored_regions":"3;9","is_completed":true}},)"
                         R"({"key":"pond","data":{"colored_regions":"0","is_completed":false}}],)"
                         R"("awarded":"ghost","unlocked":""})");
}

TEST_F(GameManagerTest, ASaveARestartAndALoadGiveBackTheSameState) {
  BuildScene();
  StartAndLoad(catalog.pond);
  ColourPond();
  game->UnlockLevel(catalog.hill);
  StartAndLoad(catalog.strip);
  EXPECT_TRUE(Tap(6, 1, 0));
  // Taken before the scene is unloaded, since the game object is gone afterwards. It covers a
  // completed level, an unlocked level without a record, and a level in progress.
  const std::string before = SavedText();
  world.engine.UnloadAll();  // the scene ends: everything is saved
  ASSERT_TRUE(engine::Files::Exists(SaveFile()));
  BuildScene();
  EXPECT_EQ(SavedText(), before);
  EXPECT_TRUE(catalog.pond->LevelSaveData()->isCompleted);
  EXPECT_TRUE(catalog.hill->LevelSaveData()->isUnlocked);
  // The tap at x = 6 fell in region 6 / 2 = 3. The catalog was rebuilt by BuildScene, so this is
  // read from the loaded state and not from the old level object.
  EXPECT_TRUE(catalog.strip->LevelSaveData()->coloredRegions.Contains(3));
}

TEST_F(GameManagerTest, ACorruptSaveGivesEmptyStateAndIsKeptAside) {
  engine::Files::CreateDirectory(world.data.str() + "/SaveFiles");
  // Written raw and cut off in the middle of a key, so it cannot be parsed whatever is done with
  // it.
  engine::Files::WriteAllText(SaveFile(), "{\"levels\":[{\"key\":\"po");
  // The capture has to exist before BuildScene, because the save is read and the message logged
  // during that call.
  LogCapture log;
  BuildScene();
  EXPECT_FALSE(game->IsLevelPlaying("pond"));
  EXPECT_EQ(SavedText(), R"({"levels":[],"awarded":"","unlocked":""})");
  EXPECT_TRUE(log.Contains("could not be read; it was kept aside as " + SaveFile() + ".corrupt.1"));
  EXPECT_EQ(engine::Files::ReadAllText(SaveFile() + ".corrupt.1"), "{\"levels\":[{\"key\":\"po");
}

// Documents this app never writes: what is sound in them is read, and the file is kept aside
// with a log line before the next save writes over it.
struct Misshapen {
  const char* name;
  const char* document;
  bool pondPlaying;  // the sound part that is still read
};
// GoogleTest finds this by the argument's type and uses it in failure messages; without it a
// parameter would be printed as raw bytes. It must stay in the same namespace as Misshapen.
void PrintTo(const Misshapen& m, std::ostream* os) { *os << m.name; }

class MisshapenSave : public GameManagerTest, public ::testing::WithParamInterface<Misshapen> {};

TEST_P(MisshapenSave, IsKeptAsideAndLogged) {
  WriteSaveFile(GetParam().document);
  LogCapture log;
  BuildScene();
  EXPECT_EQ(game->IsLevelPlaying("pond"), GetParam().pondPlaying);
  EXPECT_TRUE(log.Contains("[SaveManager] The save file " + SaveFile() + " is not of the shape this app writes; it was "
                           "kept aside as " + SaveFile() + ".corrupt.1"));
  const auto kept = engine::Files::ReadAllText(SaveFile() + ".corrupt.1");
  ASSERT_TRUE(kept);
  // The copy kept aside is still encrypted, and decrypting it gives the whole original document,
  // including the parts that could not be used.
  EXPECT_EQ(Utilities::EncryptDecrypt(*kept, SaveManager::DefaultKey), GetParam().document);
}

// Damage costs only the part it touches. In KeyANumber the first record is lost and the second is
// read; in DataAnArray and RegionsAnArray the sound key alone makes pond count as playing. The
// three cases expecting false hold no usable pond record. Test names come from the name field, so
// it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Documents, MisshapenSave,
    ::testing::Values(
        Misshapen{"LevelsAString", R"({"levels":"pond","awarded":"","unlocked":""})", false},
        Misshapen{"LevelsAnObject", R"({"levels":{"key":"pond"},"awarded":"","unlocked":""})", false},
        Misshapen{"KeyANumber", R"({"levels":[{"key":7,"data":{"colored_regions":"0","is_completed":false}},)"
                                R"({"key":"pond","data":{"colored_regions":"0","is_completed":false}}]})", true},
        Misshapen{"DataAnArray", R"({"levels":[{"key":"pond","data":[0]}]})", true},
        Misshapen{"RegionsAnArray", R"({"levels":[{"key":"pond","data":{"colored_regions":[0,1],"is_completed":false}}]})",
                  true},
        Misshapen{"RegionsNotNumbers", R"({"levels":[{"key":"pond","data":{"colored_regions":"0;x","is_completed":false}}]})",
                  true},
        Misshapen{"DuplicateRecords", R"({"levels":[{"key":"pond","data":{"colored_regions":"0","is_completed":false}},)"
                                      R"({"key":"pond","data":{"colored_regions":"1","is_completed":false}}]})", true},
        Misshapen{"AwardedANumber", R"({"levels":[],"awarded":3,"unlocked":""})", false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameManagerTest, ASoundSaveIsNotKeptAside) {
  // An empty region list is a proper record, not damage: the level counts as playing and nothing
  // is set aside.
  WriteSaveFile(R"({"levels":[{"key":"pond","data":{"colored_regions":"","is_completed":false}}],"awarded":"","unlocked":""})");
  BuildScene();
  EXPECT_TRUE(game->IsLevelPlaying("pond"));
  EXPECT_FALSE(engine::Files::Exists(SaveFile() + ".corrupt.1"));
}

// What the child did is on disk soon: a coloured region within a second (one write for a run
// of taps), a completion, an unlock and leaving the game screen at once.
class GameManagerOnDisk : public GameManagerTest {
 protected:
  void SetUp() override {
    // The store is opened before the base SetUp, so that its DeleteAll and all later writes act on
    // the settings file in this test's own folder.
    engine::Settings::Open(world.data.str());
    GameManagerTest::SetUp();
  }
  void TearDown() override { engine::Settings::Discard(); }
  std::string OnDisk() {
    // A missing file gives an empty string, so a search for text that should not be there yet also
    // holds before the first save.
    const auto text = engine::Files::ReadAllText(SaveFile());
    return text ? Utilities::EncryptDecrypt(*text, SaveManager::DefaultKey) : "";
  }
  // A value of the settings file as the next run reads it; null when absent.
  nlohmann::json Stored(const std::string& key) {
    const auto text = engine::Files::ReadAllText(world.data.str() + "/settings.json");
    // Parsing without exceptions turns broken text into a value that is not an object, which ends
    // as null below. The contains check must come before the lookup, since a const json object may
    // not be indexed by a missing key. Each setting is stored as an object with its value under
    // "v".
    const nlohmann::json file = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    return file.is_object() && file.contains(key) ? file[key].value("v", nlohmann::json()) : nlohmann::json();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame();
  }
};

TEST_F(GameManagerOnDisk, AColouredRegionIsSavedWithinASecond) {
  BuildScene();
  StartAndLoad(catalog.strip);
  EXPECT_TRUE(Tap(0, 0, 0));
  Frames(10);
  // The second tap comes 10 frames after the first and must not restart the wait. Frames are 0.02
  // s long, so the check below falls 1.1 s after the first tap but only 0.9 s after this one, and
  // both regions have to be in the file.
  EXPECT_TRUE(Tap(2, 0, 0));
  EXPECT_EQ(OnDisk().find("colored_regions"), std::string::npos);
  Frames(45);  // 1.1 s after the first tap
  EXPECT_NE(OnDisk().find(R"("colored_regions":"0;1")"), std::string::npos) << OnDisk();
  game->DeleteLevelSaveData(catalog.strip);
  // A deletion reaches the disk by the same delay: 55 frames are 1.1 s. strip was neither awarded
  // nor unlocked, so its name must vanish from the file entirely.
  Frames(55);
  EXPECT_EQ(OnDisk().find("strip"), std::string::npos) << OnDisk();
}

TEST_F(GameManagerOnDisk, LeavingTheGameScreenSavesAtOnce) {
  BuildScene();
  StartAndLoad(catalog.strip);
  EXPECT_TRUE(Tap(0, 0, 0));
  game->OnSwitchingScreens("game", "main");
  // No frame runs between the tap and this check, so the save cannot come from the delayed write.
  EXPECT_NE(OnDisk().find(R"("colored_regions":"0")"), std::string::npos) << OnDisk();
}

TEST_F(GameManagerOnDisk, ARewardIsPaidAndMarkedInOneWriteAndTheLevelSavedAtOnce) {
  BuildScene();
  StartAndLoad(catalog.pond);
  ColourPond();
  EXPECT_EQ(Stored(Plumwick::SettingsKeys::CoinCount), 350);
  EXPECT_EQ(Stored(Plumwick::SettingsKeys::HintCount), 6);
  // The mark sits in the settings file with the coin balance, not only in the save file, so both
  // can be stored together and a payment is never on disk without its mark.
  EXPECT_EQ(Stored(GameManager::PaidRewardsKey), "pond") << "the mark beside the payment";
  EXPECT_NE(OnDisk().find(R"("awarded":"pond")"), std::string::npos) << OnDisk();
  EXPECT_NE(OnDisk().find(R"("is_completed":true)"), std::string::npos) << OnDisk();
}

TEST_F(GameManagerOnDisk, AnUnlockIsPaidAndMarkedInOneWriteAndSavedAtOnce) {
  BuildScene();
  game->LevelSelected(catalog.hill);
  ClosePopup(false, {std::string("unlock")});
  EXPECT_EQ(Stored(Plumwick::SettingsKeys::CoinCount), 200);
  EXPECT_EQ(Stored(GameManager::PaidUnlocksKey), "hill") << "the mark beside the payment";
  EXPECT_NE(OnDisk().find(R"("unlocked":"hill")"), std::string::npos) << OnDisk();
}

// A kill after the store's write and before the save file's: the reward stays paid once and
// the bought level stays unlocked.
TEST_F(GameManagerOnDisk, WhatTheWalletPaidForHoldsWithoutTheSaveFile) {
  // These values must be set after SetUp, which empties the store, and before BuildScene, which
  // reads the marks. No save file is written, so the marks are all the game has to go on.
  engine::Settings::SetInt(Plumwick::SettingsKeys::CoinCount, 250);
  engine::Settings::SetString(GameManager::PaidRewardsKey, "pond");
  engine::Settings::SetString(GameManager::PaidUnlocksKey, "hill");
  BuildScene();
  EXPECT_TRUE(catalog.hill->LevelSaveData()->isUnlocked);
  StartAndLoad(catalog.pond);
  ColourPond();
  EXPECT_TRUE(last.completed);
  EXPECT_FALSE(last.coins);
  EXPECT_FALSE(last.hint);
  // Pond's 50 coins are not added to the 250: the level completes, but the stored mark says it has
  // been paid for.
  EXPECT_EQ(Coins(), 250);
}

TEST_F(GameManagerTest, LeavingTheGameScreenEndsTheLevelAndItsLoad) {
  BuildScene();
  game->StartLevel(catalog.pond);
  // The arguments are the screen being left and the one being entered. Arriving at the game screen
  // must not end the level that was just started.
  game->OnSwitchingScreens("main", "game");
  EXPECT_EQ(game->ActiveLevelData(), catalog.pond);
  game->OnSwitchingScreens("game", "main");
  EXPECT_FALSE(game->ActiveLevelData());
  EXPECT_FALSE(game->IsLevelLoading());
  EXPECT_EQ(loads->ActiveLoadingOperationCount(), 0u);
  // Gives a load that was not truly cancelled time to finish and report itself; checking at once
  // would prove nothing.
  for (int i = 0; i < 20; ++i) world.Frame();
  EXPECT_EQ(Count("LevelLoadFinished:true"), 0u);
  EXPECT_FALSE(Tap(2, 2, 0));
}

TEST_F(GameManagerTest, StartingAnotherLevelCancelsThePendingLoad) {
  BuildScene();
  game->StartLevel(catalog.pond);
  game->StartLevel(catalog.strip);
  EXPECT_EQ(loads->ActiveLoadingOperationCount(), 1u);
  ASSERT_TRUE(world.RunUntil([&] { return Count("LevelLoadFinished:true") == 1; }));
  // The extra frames would bring to light a late second event from pond's load. Its file data
  // staying empty shows that the cancelled load left nothing behind.
  for (int i = 0; i < 10; ++i) world.Frame();
  EXPECT_EQ(Count("LevelLoadFinished:true"), 1u);
  EXPECT_FALSE(catalog.pond->LevelFileData());
  EXPECT_TRUE(catalog.strip->LevelFileData());
}

TEST_F(GameManagerTest, ALevelOfNeverColouredRegionsCannotBeCompleted) {
  BuildScene();
  StartAndLoad(catalog.grey);
  // Tries the region's own -1 as well as ordinary colour numbers; if any were accepted, a record
  // would appear.
  for (int color : {-1, 0, 1}) EXPECT_FALSE(Tap(3, 3, color));
  EXPECT_FALSE(game->IsLevelPlaying("grey"));
}

TEST_F(GameManagerTest, RewardsReachTheStoreEvenWithoutAWalletInTheScene) {
  BuildScene();
  engine::Object::Destroy(engine::Object::FindGlobal("CoinManager"));
  world.Frame();
  // Makes sure the wallet object is really gone, so that the payment below can only have gone
  // straight to the store.
  ASSERT_FALSE(Plumwick::CoinManager::instance);
  StartAndLoad(catalog.pond);
  ColourPond();
  EXPECT_TRUE(last.coins);
  EXPECT_EQ(Coins(), 350);
  EXPECT_EQ(Hints(), 6);
}

TEST_F(GameManagerTest, AllLevelsFollowTheCatalog) {
  BuildScene();
  // Levels come category by category with duplicates kept, so code that walks this list can meet
  // the same level twice.
  EXPECT_EQ(game->AllLevels(), (std::vector<LevelDataPtr>{catalog.pond, catalog.hill, catalog.strip, catalog.grey,
                                                          catalog.strip, catalog.pond}));
  EXPECT_EQ(game->Categories().size(), 2u);
  EXPECT_EQ(game->SaveId(), "game_manager");
}
