// Save files: the exact JSON text, scrambling, when saves happen and unreadable files.
#include <gtest/gtest.h>

#include "CbnFixtures.h"
#include "colorbynumber/framework/SaveManager.h"
#include "colorbynumber/framework/SaveableManager.h"
#include "colorbynumber/framework/Utilities.h"
#include "engine/core/Object.h"

using namespace cbntest;
using nlohmann::ordered_json;
using Plumwick::SaveManager;
using Plumwick::Utilities;

TEST(JsonWriter, WritesASmallDocumentWithoutWhiteSpace) {
  ordered_json doc = ordered_json::object();
  doc["x"] = "y";
  doc["z"] = true;
  EXPECT_EQ(Utilities::ConvertToJsonString(doc), R"({"x":"y","z":true})");
}

// The keys go in as b, a, e, so a writer that sorted them would fail here. The empty array and
// empty object must come out as [] and {}, not be dropped or become null.
TEST(JsonWriter, KeepsKeyOrderAndWritesNestedValues) {
  ordered_json doc = ordered_json::object();
  doc["b"] = ordered_json::array({1, -2, "three", false});
  doc["a"] = ordered_json::object({{"inner", ordered_json::array()}, {"n", 0}});
  doc["e"] = ordered_json::object();
  EXPECT_EQ(Utilities::ConvertToJsonString(doc), R"({"b":[1,-2,"three",false],"a":{"inner":[],"n":0},"e":{}})");
}

TEST(JsonWriter, EscapesWhatWouldBreakTheDocument) {
  ordered_json doc = ordered_json::object();
  doc["q\"k"] = std::string("a\"b\\c\nd\te\x01") + "\xC3\xA9" + "\xFF";
  const std::string text = Utilities::ConvertToJsonString(doc);
  EXPECT_EQ(text, "{\"q\\\"k\":\"a\\\"b\\\\c\\nd\\te\\u0001\xC3\xA9\xEF\xBF\xBD\"}");
  // Reading it back restores all but the invalid byte, which stays U+FFFD.
  const auto back = nlohmann::json::parse(text);
  EXPECT_EQ(back["q\"k"], std::string("a\"b\\c\nd\te\x01") + "\xC3\xA9" + "\xEF\xBF\xBD");
}

TEST(Scrambling, TwiceGivesBackTheText) {
  // Beyond plain JSON, the samples hold a two-byte character, one outside the 16-bit range (a
  // surrogate pair in UTF-16) and U+8000, which has the top bit of its code unit set.
  for (const std::string& text : {std::string(R"({"levels":[],"awarded":"fox;owl","unlocked":""})"),
                                 std::string("caf\xC3\xA9 \xF0\x9F\x98\x80 \xE8\x80\x80"), std::string()}) {
    const std::string once = Utilities::EncryptDecrypt(text, SaveManager::DefaultKey);
    EXPECT_EQ(Utilities::EncryptDecrypt(once, SaveManager::DefaultKey), text);
    if (!text.empty()) {
      EXPECT_NE(once, text);
    }
  }
}

// A code unit from D800 to DFFF means nothing on its own and has no valid UTF-8 form, so a
// character scrambled into that range could not be written and read back. Check this again
// whenever the key changes; only 0x20 to 0x7E are covered.
TEST(Scrambling, TheKeyKeepsPrintableTextOutOfTheSurrogates) {
  for (char16_t c = 0x20; c < 0x7F; ++c) {
    const char16_t scrambled = c ^ static_cast<char16_t>(SaveManager::DefaultKey & 0xFFFF);
    EXPECT_FALSE(scrambled >= 0xD800 && scrambled < 0xE000) << static_cast<int>(c);
  }
}

namespace {
// A minimal saveable that counts its saves and remembers whether a file was found, so the tests
// can tell when the manager called it.
class Notebook : public Plumwick::SaveableManager<Notebook> {
 public:
  std::string SaveId() const override { return "notebook"; }
  ordered_json Save() override {
    ++saves;
    ordered_json doc = ordered_json::object();
    doc["page"] = page;
    return doc;
  }
  bool LoadSaveData(bool exists, const nlohmann::json& saveData) override {
    loadedExists = exists;
    // With no file, page keeps its value; a file without the key gives -1, which differs from the
    // initial 0.
    if (exists) page = saveData.value("page", -1);
    return true;
  }
  int page = 0;
  int saves = 0;
  bool loadedExists = false;

 protected:
  void Awake() override {
    SaveableManager::Awake();
    // Loading happens during creation: the tests read loadedExists as soon as CreateNotebook
    // returns. A save file or data folder must therefore be in place before that call.
    InitSave();
  }
};
}  // namespace

class SaveManagerTest : public ::testing::Test {
 protected:
  SaveManager* CreateManager(float interval, bool encryption) {
    SaveManager* manager = nullptr;
    // The scope stays open until the return, so both settings are in place before it ends.
    engine::Engine::ConstructionScope scope;
    manager = engine::Object::Create("SaveManager")->AddComponent<SaveManager>();
    manager->saveInterval = interval;
    manager->enableEncryption = encryption;
    return manager;
  }
  Notebook* CreateNotebook() { return engine::Object::Create("Notebook")->AddComponent<Notebook>(); }
  std::string FilePath() const { return world->data.str() + "/SaveFiles/notebook.json"; }
  std::optional<std::string> FileText() const { return engine::Files::ReadAllText(FilePath()); }

  // Held by pointer so that a test can destroy the world and build another, which stands for a
  // restart of the app.
  std::unique_ptr<EngineWorld> world = std::make_unique<EngineWorld>();
};

TEST_F(SaveManagerTest, WritesOneFilePerObjectUnderSaveFiles) {
  SaveManager* manager = CreateManager(0, false);
  Notebook* notebook = CreateNotebook();
  EXPECT_FALSE(notebook->loadedExists);
  notebook->page = 7;
  manager->Save();
  EXPECT_EQ(FileText(), R"({"page":7})");
  EXPECT_EQ(manager->GetSaveFilePath("notebook"), FilePath());
  EXPECT_TRUE(manager->HasSaveData("notebook"));
}

TEST_F(SaveManagerTest, ARestartLoadsWhatWasSaved) {
  // Declared outside both worlds, so the save outlives the first one.
  testsupport::TempDir kept;
  engine::AppPaths::SetDataFolder(kept.str());
  CreateManager(0, true);
  CreateNotebook()->page = 42;
  world.reset();  // tears the scene down: the notebook saves one last time
  world = std::make_unique<EngineWorld>();
  engine::AppPaths::SetDataFolder(kept.str());
  CreateManager(0, true);
  Notebook* again = CreateNotebook();
  EXPECT_TRUE(again->loadedExists);
  EXPECT_EQ(again->page, 42);
}

TEST_F(SaveManagerTest, ScrambledFilesDifferFromThePlainText) {
  SaveManager* manager = CreateManager(0, true);
  CreateNotebook()->page = 3;
  manager->Save();
  const auto text = FileText();
  ASSERT_TRUE(text);
  EXPECT_NE(*text, R"({"page":3})");
  EXPECT_EQ(Utilities::EncryptDecrypt(*text, SaveManager::DefaultKey), R"({"page":3})");
  EXPECT_EQ(manager->LoadSave("notebook")->value("page", 0), 3);
}

TEST_F(SaveManagerTest, NoPeriodicSavesWithAnIntervalOfZero) {
  CreateManager(0, false);
  Notebook* notebook = CreateNotebook();
  // Frames last 0.02 s, so this is 10 s without a save; then pausing saves once and resuming adds
  // none.
  for (int i = 0; i < 500; ++i) world->Frame();
  EXPECT_EQ(notebook->saves, 0);
  world->engine.SendApplicationPause(true);
  EXPECT_EQ(notebook->saves, 1);
  world->engine.SendApplicationPause(false);
  EXPECT_EQ(notebook->saves, 1);
}

TEST_F(SaveManagerTest, PeriodicSavesFollowTheInterval) {
  CreateManager(1.0f, false);
  Notebook* notebook = CreateNotebook();
  // The checks fall on either side of each interval: 40 frames are 0.8 s (no save), 55 are 1.1 s
  // (one) and 105 are 2.1 s (two).
  for (int i = 0; i < 40; ++i) world->Frame();
  EXPECT_EQ(notebook->saves, 0);
  for (int i = 0; i < 15; ++i) world->Frame();
  EXPECT_EQ(notebook->saves, 1);
  for (int i = 0; i < 50; ++i) world->Frame();
  EXPECT_EQ(notebook->saves, 2);
}

// A change is on disk within the delay however many follow it, in one write for the burst.
TEST_F(SaveManagerTest, SaveSoonWritesABurstOfChangesOnceWithinTheDelay) {
  SaveManager* manager = CreateManager(0, false);
  manager->changeSaveDelay = 1;
  Notebook* notebook = CreateNotebook();
  for (int i = 0; i < 40; ++i) {  // a change every frame for 0.8 s
    notebook->page = i;
    manager->SaveSoon();
    world->Frame();
  }
  EXPECT_EQ(notebook->saves, 0);
  // 52 frames make 1.04 s since the first change but only 0.26 s since the last, so a delay
  // restarted by each change would not have saved yet. The file holds 39, the value at the time of
  // writing.
  for (int i = 0; i < 12; ++i) world->Frame();
  EXPECT_EQ(notebook->saves, 1) << "one write, 1 s after the first change";
  EXPECT_EQ(FileText(), R"({"page":39})");
  for (int i = 0; i < 100; ++i) world->Frame();
  EXPECT_EQ(notebook->saves, 1) << "nothing more to write";
  manager->SaveSoon();
  manager->Save();  // a save meanwhile takes the pending one with it
  for (int i = 0; i < 100; ++i) world->Frame();
  // The direct save is the second; a pending save left standing would have made a third.
  EXPECT_EQ(notebook->saves, 2);
}

TEST_F(SaveManagerTest, TearingDownTheSceneSavesAgain) {
  CreateManager(0, false);
  CreateNotebook()->page = 9;
  EXPECT_FALSE(FileText());
  const std::string path = FilePath();
  // With no interval and no call to Save, the teardown is the only thing that can write this file.
  world->engine.UnloadAll();
  EXPECT_EQ(engine::Files::ReadAllText(path), R"({"page":9})");
}

TEST_F(SaveManagerTest, RegisteringTwiceKeepsOneEntry) {
  LogCapture log;
  SaveManager* manager = CreateManager(0, false);
  Notebook* notebook = CreateNotebook();
  manager->Register(notebook);
  EXPECT_TRUE(log.Contains("[SaveManager] The ISaveable notebook has already been registed"));
  manager->Save();
  EXPECT_EQ(notebook->saves, 1);
}

TEST_F(SaveManagerTest, AnUnreadableFileIsKeptAsideAndNotOverwrittenUnread) {
  engine::Files::CreateDirectory(world->data.str() + "/SaveFiles");
  // The closing brace is left out so that parsing fails.
  engine::Files::WriteAllText(FilePath(), R"({"page":5)");
  LogCapture log;
  SaveManager* manager = CreateManager(0, false);
  Notebook* notebook = CreateNotebook();
  EXPECT_FALSE(notebook->loadedExists);
  EXPECT_EQ(notebook->page, 0);
  EXPECT_TRUE(log.Contains("[SaveManager] The save file " + FilePath() + " could not be read; it was kept aside as " +
                           FilePath() + ".corrupt.1"));
  EXPECT_EQ(engine::Files::ReadAllText(FilePath() + ".corrupt.1"), R"({"page":5)");
  // The new save takes the original name and must leave the copy kept aside untouched.
  manager->Save();
  EXPECT_EQ(FileText(), R"({"page":0})");
  EXPECT_EQ(engine::Files::ReadAllText(FilePath() + ".corrupt.1"), R"({"page":5)");
}

TEST_F(SaveManagerTest, DeletingSaves) {
  LogCapture log;
  SaveManager* manager = CreateManager(0, false);
  Notebook* notebook = CreateNotebook();
  manager->Save();
  manager->DeleteSave(notebook);
  EXPECT_FALSE(manager->HasSaveData("notebook"));
  // Deleting through the object also stops later saves from writing it, or the file would be back
  // after this call.
  manager->Save();
  EXPECT_FALSE(manager->HasSaveData("notebook"));
  manager->DeleteSaveFile("notebook");
  EXPECT_TRUE(log.Contains("[SaveManager] Could not delete save file because it does not exist: " + FilePath()));
}

TEST_F(SaveManagerTest, AFailedWriteIsLoggedAndHandedOn) {
  LogCapture log;
  SaveManager* manager = CreateManager(0, false);
  std::vector<std::string> failed;
  manager->onSaveFailed = [&](const std::string& id) { failed.push_back(id); };
  Notebook* notebook = CreateNotebook();
  notebook->page = 1;
  EXPECT_TRUE(manager->Save(notebook));
  EXPECT_TRUE(failed.empty());
  // The first save left a file here, and a folder can't be created under the same name until it is
  // gone.
  engine::Files::Delete(FilePath());
  engine::Files::CreateDirectory(FilePath());  // a folder where the file should go
  EXPECT_FALSE(manager->Save(notebook));
  EXPECT_TRUE(log.Contains("An exception occured while saving notebook"));
  EXPECT_EQ(failed, std::vector<std::string>{"notebook"});
  // The notebook saves once more at teardown, after this test's locals are gone. With the folder
  // removed that write can succeed; a failure then would call onSaveFailed, which refers to the
  // destroyed vector.
  engine::Files::DeleteDirectory(FilePath());
}
