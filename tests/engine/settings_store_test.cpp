// The settings store: typed values with defaults, persistence, the stable file, saving only
// what changed, failed writes that keep the old file, and unreadable files kept aside.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <limits>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsStore.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

// Drives the process-wide Settings against a temporary folder that belongs to one test, then
// checks the outcome through the getters, through the raw bytes on disk and through the log.
// Settings is static, so values would leak from test to test without the Close in the fixture's
// destructor. A Close followed by Open makes the next reads come from the file and not from
// memory. The failure tests make the disk refuse in different ways (a size limit, a read-only
// folder, a folder in the way of a rename) and then compare the old bytes.
class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    // The view does not own its characters, so each line is copied into a string. The lambda holds
    // this, so the sink must be removed before lines is destroyed.
    sink = Log::AddSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  // Close comes first because it may still write and log; the folder, the lines and the sink are
  // all alive at this point, as members are destroyed only after this body.
  ~SettingsTest() override {
    Settings::Close();
    Log::RemoveSink(sink);
  }
  std::string File() const { return dir.str() + "/settings.json"; }
  // A missing file reads as "<absent>" and an empty one as "", so the test with empty content can
  // tell a kept empty copy from no copy at all.
  std::string Text(const std::string& path) const { return Files::ReadAllText(path).value_or("<absent>"); }

  testsupport::TempDir dir;
  std::vector<std::string> lines;
  int sink;
};

TEST_F(SettingsTest, AbsentKeysGiveTheirDefaultsAndTypesAreKept) {
  Settings::Open(dir.str());
  EXPECT_FALSE(Settings::HasKey("CoinCount"));
  EXPECT_EQ(Settings::GetInt("CoinCount", 300), 300);
  // With no default given, an absent float reads as 0 and an absent string as "".
  EXPECT_EQ(Settings::GetFloat("BannerHeight"), 0);
  EXPECT_EQ(Settings::GetString("SoundStatut"), "");
  Settings::SetInt("CoinCount", 250);
  Settings::SetFloat("BannerHeight", 126.5f);
  Settings::SetString("SoundStatut", "True");
  EXPECT_EQ(Settings::GetInt("CoinCount", 300), 250);
  EXPECT_EQ(Settings::GetFloat("BannerHeight"), 126.5f);
  EXPECT_EQ(Settings::GetString("SoundStatut"), "True");
  // The app never mixes types; a read of another type gives the default.
  EXPECT_EQ(Settings::GetInt("BannerHeight", 7), 7);
  // The stored int 250 is not converted to 250.0f; the type tag has to match.
  EXPECT_EQ(Settings::GetFloat("CoinCount", 1.5f), 1.5f);
  EXPECT_EQ(Settings::GetString("CoinCount", "x"), "x");
  Settings::SetString("CoinCount", "many");  // a write replaces the type too
  EXPECT_EQ(Settings::GetInt("CoinCount", 300), 300);
}

TEST_F(SettingsTest, ValuesSurviveCloseAndOpenExactly) {
  Settings::Open(dir.str());
  Settings::SetInt("NewUpdate", 0);
  Settings::SetInt("Min", std::numeric_limits<int>::min());
  // 0.1f has no exact binary form, so the file must hold enough digits to give back the same
  // float; the reads below compare without a tolerance.
  Settings::SetFloat("MemoryGameHighScore", 0.1f);
  Settings::SetFloat("Huge", 3.4e38f);
  // JSON has no number for infinity, so the store needs its own way to write this one.
  Settings::SetFloat("Infinite", std::numeric_limits<float>::infinity());
  // The value is itself JSON text: its quotes and newlines must be escaped to survive inside the
  // outer file.
  Settings::SetString("LockedImage", "{\n    \"Items\": [\n        2,\n        5\n    ]\n}");
  Settings::SetString("Unicode", "\xC3\xA9t\xC3\xA9 \"quoted\" \\ tab\t");
  // No Save was called, so this Close is what puts the values on disk.
  Settings::Close();

  Settings::Open(dir.str());
  // The default 9 differs from the stored 0, so a lost key cannot pass for a stored zero.
  EXPECT_EQ(Settings::GetInt("NewUpdate", 9), 0);
  EXPECT_EQ(Settings::GetInt("Min"), std::numeric_limits<int>::min());
  EXPECT_EQ(Settings::GetFloat("MemoryGameHighScore"), 0.1f);
  EXPECT_EQ(Settings::GetFloat("Huge"), 3.4e38f);
  EXPECT_EQ(Settings::GetFloat("Infinite"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(Settings::GetString("LockedImage"), "{\n    \"Items\": [\n        2,\n        5\n    ]\n}");
  EXPECT_EQ(Settings::GetString("Unicode"), "\xC3\xA9t\xC3\xA9 \"quoted\" \\ tab\t");
  EXPECT_TRUE(lines.empty());
}

TEST_F(SettingsTest, DeleteOneAndDeleteAllArePersistedToo) {
  Settings::Open(dir.str());
  Settings::SetInt("pairsCount", 6);
  Settings::SetInt("CoinCount", 10);
  // Saving first puts pairsCount on disk. The delete must then count as a change of its own, or
  // Close would write nothing and the key would return on the next Open.
  Settings::Save();
  Settings::DeleteKey("pairsCount");
  Settings::Close();
  Settings::Open(dir.str());
  EXPECT_FALSE(Settings::HasKey("pairsCount"));
  EXPECT_TRUE(Settings::HasKey("CoinCount"));
  Settings::DeleteAll();
  Settings::Close();
  Settings::Open(dir.str());
  EXPECT_FALSE(Settings::HasKey("CoinCount"));
}

TEST_F(SettingsTest, TheFileIsStableAndSortedByKey) {
  Settings::Open(dir.str());
  Settings::SetString("b", "x");
  Settings::SetFloat("c", 0.5f);
  Settings::SetInt("a", 3);
  Settings::Save();
  // Set in the order b, c, a and written as a, b, c. The whole text is pinned, spacing included: t
  // is the type (i, s or f) and v the value, one key to a line.
  EXPECT_EQ(Text(File()),
            "{\n"
            "  \"a\": {\"t\":\"i\",\"v\":3},\n"
            "  \"b\": {\"t\":\"s\",\"v\":\"x\"},\n"
            "  \"c\": {\"t\":\"f\",\"v\":0.5}\n"
            "}\n");
}

TEST_F(SettingsTest, SaveWritesOnlyWhenSomethingChanged) {
  Settings::Open(dir.str());
  Settings::Save();
  EXPECT_FALSE(Files::Exists(File())) << "nothing to save";
  Settings::SetInt("CoinCount", 5);
  EXPECT_TRUE(Settings::HasUnsavedChanges());
  Settings::Save();
  EXPECT_FALSE(Settings::HasUnsavedChanges());
  // With the file removed behind the store's back, any write by the save below would bring it
  // back, so its absence proves that nothing was written.
  Files::Delete(File());
  Settings::SetInt("CoinCount", 5);  // the same value: no change
  Settings::DeleteKey("absent");
  Settings::Save();
  EXPECT_FALSE(Files::Exists(File()));
}

TEST_F(SettingsTest, AFolderThatDoesNotExistYetIsCreatedOnSave) {
  const std::string nested = dir.str() + "/fresh/data";
  Settings::Open(nested);
  Settings::SetInt("CoinCount", 1);
  // Two levels are missing here, fresh and data, so the parent has to be created as well.
  EXPECT_TRUE(Settings::Save());
  EXPECT_TRUE(Files::Exists(nested + "/settings.json"));
}

// Makes every write beyond a few bytes fail (EFBIG), as a full disk would; works as root.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Once it is
    // ignored, the write call returns an error instead.
    old_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft
    // one again without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit is lifted before the old signal handler returns; in the other order a write in
  // between could end the process.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_);
  }

 private:
  rlimit saved_{};
  void (*old_)(int);
};

TEST_F(SettingsTest, AFailedSaveKeepsTheOldFileAndTheChangesForTheNextSave) {
  Settings::Open(dir.str());
  Settings::SetInt("CoinCount", 300);
  ASSERT_TRUE(Settings::Save());
  const std::string before = Text(File());
  Settings::SetString("LockedImage", std::string(4096, '7'));
  {
    // The limit holds for the whole process, so it lives just for this one save. 4096 characters
    // cannot fit into 64 bytes.
    FileSizeLimit full(64);
    EXPECT_FALSE(Settings::Save());
  }
  EXPECT_EQ(Text(File()), before);
  // The one entry allowed in the folder is settings.json itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "no temporary file is left behind";
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("Settings could not be saved"), std::string::npos);
  EXPECT_TRUE(Settings::HasUnsavedChanges());
  // Nothing was set since the failure; this save has something to write only because the failed
  // one left the changes marked as unsaved.
  EXPECT_TRUE(Settings::Save());
  Settings::Close();
  Settings::Open(dir.str());
  EXPECT_EQ(Settings::GetString("LockedImage").size(), 4096u);
}

TEST_F(SettingsTest, AReadOnlyFolderKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  Settings::Open(dir.str());
  Settings::SetInt("CoinCount", 300);
  ASSERT_TRUE(Settings::Save());
  const std::string before = Text(File());
  // Without write permission a folder accepts no new or renamed entries, though the existing file
  // in it could still be written in place.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  Settings::SetInt("CoinCount", 1);
  EXPECT_FALSE(Settings::Save());
  // Restored before the fixture's destructor runs, since its Close still has the unsaved value 1
  // to write.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
  EXPECT_EQ(Text(File()), before);
}

class CorruptSettingsTest : public SettingsTest, public ::testing::WithParamInterface<const char*> {};

// The cases below, in order.
std::string CorruptFileName(const ::testing::TestParamInfo<const char*>& file) {
  // Matched by position with the values of the suite below: index 2, "Truncated", is the object
  // without its last brace. A case added or moved there needs the same change here, as the index
  // is used unchecked. Test names may hold only letters, digits and underscores.
  static const char* const names[] = {"Empty",          "NotJson",         "Truncated",       "AnArray",
                                      "AnUntypedValue", "AFractionalInt",  "AnIntOutOfRange", "AnUnknownType",
                                      "AFloatOutOfRange", "ANumberAsString", "AnExtraField",  "BadUtf8"};
  return names[file.index];
}

TEST_P(CorruptSettingsTest, IsKeptAsideOnceAndTheStoreStartsEmpty) {
  const std::string corrupt = GetParam();
  ASSERT_TRUE(Files::WriteAllText(File(), corrupt));
  Settings::Open(dir.str());
  EXPECT_FALSE(Settings::HasKey("CoinCount"));
  EXPECT_EQ(Settings::GetInt("CoinCount", 300), 300);
  EXPECT_FALSE(Files::Exists(File()));
  EXPECT_EQ(Text(File() + ".corrupt.1"), corrupt);
  // Exactly one line: the bad file is reported once, and starting empty adds no further message.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Settings file was unreadable; kept aside as settings.json.corrupt.1");

  Settings::SetInt("CoinCount", 40);
  Settings::Close();
  EXPECT_EQ(Text(File() + ".corrupt.1"), corrupt) << "the kept copy is never overwritten by a save";
  Settings::Open(dir.str());
  EXPECT_EQ(Settings::GetInt("CoinCount"), 40);

  Settings::Close();
  // Written while the store is closed, so the next Open meets it as a fresh bad file; number 1 is
  // taken, so the copy becomes number 2.
  ASSERT_TRUE(Files::WriteAllText(File(), "a second bad file"));
  Settings::Open(dir.str());
  EXPECT_EQ(Text(File() + ".corrupt.2"), "a second bad file");
  EXPECT_EQ(Text(File() + ".corrupt.1"), corrupt) << "the first kept copy stays";
}

// One broken rule is enough to reject the file as a whole. 3.5 is no integer, 99999999999 is above
// the int maximum 2147483647, 1e300 is above the float maximum of about 3.4e38, and the bytes FF
// and FE cannot occur in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Files, CorruptSettingsTest,
    ::testing::Values("", "not json at all", "{\"CoinCount\": {\"t\":\"i\",\"v\":3}",  // truncated
                      "[1, 2, 3]", "{\"CoinCount\": 300}", "{\"CoinCount\": {\"t\":\"i\",\"v\":3.5}}",
                      "{\"CoinCount\": {\"t\":\"i\",\"v\":99999999999}}",
                      "{\"CoinCount\": {\"t\":\"q\",\"v\":3}}", "{\"Height\": {\"t\":\"f\",\"v\":1e300}}",
                      "{\"Name\": {\"t\":\"s\",\"v\":7}}", "{\"Name\": {\"t\":\"s\",\"v\":\"a\",\"x\":1}}",
                      "{\"Name\": {\"t\":\"s\",\"v\":\"\xff\xfe\"}}"),
    CorruptFileName);

TEST_F(SettingsTest, AnUnreadableFileThatCannotBeKeptAsideIsNeverOverwritten) {
  ASSERT_TRUE(Files::WriteAllText(File(), "garbage"));
  ASSERT_TRUE(Files::CreateDirectory(File() + ".corrupt.1/blocked"));  // the rename target is a folder
  Settings::Open(dir.str());
  Settings::SetInt("CoinCount", 40);
  // The unreadable bytes are still the only copy, so Save refuses, and so does the Close after it;
  // the new value 40 is given up instead.
  EXPECT_FALSE(Settings::Save());
  Settings::Close();
  EXPECT_EQ(Text(File()), "garbage");
  ASSERT_FALSE(lines.empty());
  // Checks the first line, since the refused saves may log more after it.
  EXPECT_NE(lines[0].find("could not be kept aside"), std::string::npos);
}

TEST(SettingsWithoutAFolder, WorkInMemoryBeforeOpen) {
  // Drops whatever an earlier test in the same process left in the shared store.
  Settings::Close();
  Settings::SetInt("CoinCount", 12);
  EXPECT_EQ(Settings::GetInt("CoinCount"), 12);
  // With no folder to write to, Save still reports success, and the Close below simply forgets the
  // values.
  EXPECT_TRUE(Settings::Save());
  Settings::Close();
  EXPECT_FALSE(Settings::HasKey("CoinCount"));
}

TEST(SettingsText, GivesEveryTypeAsText) {
  Settings::Close();
  Settings::SetInt("i", -3);
  Settings::SetFloat("f", 0.25f);
  Settings::SetString("s", "False");
  EXPECT_EQ(Settings::GetAsText("i"), "-3");
  EXPECT_EQ(Settings::GetAsText("f"), "0.25");
  EXPECT_EQ(Settings::GetAsText("s"), "False");
  // An absent key gives no value at all, which keeps it apart from a stored empty string.
  EXPECT_EQ(Settings::GetAsText("absent"), std::nullopt);
  Settings::Close();
}

TEST(SettingsStore, SerializeAndParseRoundTrip) {
  // The last entry has an empty key and an empty value; both are legal and must come back.
  SettingsStore::Map values{{"a", 1}, {"b", 2.5f}, {"c", std::string("x\ny")}, {"", std::string()}};
  const auto parsed = SettingsStore::Parse(SettingsStore::Serialize(values));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, values);
  // An empty map must parse to an empty map; a failed parse would give an empty optional, which is
  // not equal to it.
  EXPECT_EQ(SettingsStore::Parse(SettingsStore::Serialize({})), SettingsStore::Map{});
}

}  // namespace
