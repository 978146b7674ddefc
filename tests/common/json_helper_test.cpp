// Id list text: what the app writes, what it accepts back, and what a broken text gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/JsonHelper.h"
#include "common/SettingsKeys.h"
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "support/TestPaths.h"

using namespace Plumwick;

// The exact text is compared, so the indent of four spaces and the absence of a final line break
// are part of the stored format. The compact form has no spaces at all.
TEST(JsonHelperTest, PrettyTextHasOneElementPerLineAndReadsBack) {
  const std::string text = JsonHelper::ToJson({2, 5, 11}, true);
  EXPECT_EQ(text, "{\n    \"Items\": [\n        2,\n        5,\n        11\n    ]\n}");
  EXPECT_EQ(JsonHelper::FromJson(text), (std::vector<int>{2, 5, 11}));
  EXPECT_EQ(JsonHelper::ToJson({}, false), "{\"Items\":[]}");
}

TEST(JsonHelperTest, AnyWhitespaceGivesTheSameIds) {
  for (const char* text : {"{\"Items\":[2,5,11]}", " {\r\n\t\"Items\" :\n[ 2 ,5,\t11 ]\n}\n",
                           "{\n  \"Items\": [\n    2,\n    5,\n    11\n  ]\n}"})
    EXPECT_EQ(JsonHelper::FromJson(text), (std::vector<int>{2, 5, 11})) << text;
}

TEST(JsonHelperTest, BrokenTextGivesEmptyListAndALogLine) {
  int warnings = 0;
  // The sink holds a reference to a local counter, so it has to be removed before the test
  // returns. The checks are EXPECTs, which do not leave the test early.
  int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view) {
    if (level == engine::LogLevel::Warn) ++warnings;
  });
  for (const char* text : {"", "not json", "{\"Items\":[1,2", "[1,2]", "{\"Items\":3}", "{\"Other\":[1]}", "null"})
    EXPECT_TRUE(JsonHelper::FromJson(text).empty()) << text;
  // One warning for each of the seven texts, including the empty one and those that are valid JSON
  // of the wrong shape.
  EXPECT_EQ(warnings, 7);
  // Here the list itself is fine and its elements are judged one by one: the negative number, the
  // string, the fraction and the number too large for an int are dropped, and 1 and 4 stay.
  EXPECT_EQ(JsonHelper::FromJson("{\"Items\":[1,-2,\"3\",4.5,4,99999999999]}"), (std::vector<int>{1, 4}));
  engine::Log::RemoveSink(sink);
}

// Settings live in a temporary folder that outlasts TearDown, so they are closed before the folder
// goes.
class StoredIdListTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Settings::Open(dir.str()); engine::Settings::DeleteAll(); }
  void TearDown() override { engine::Settings::Close(); }
  testsupport::TempDir dir;
};

TEST_F(StoredIdListTest, AddToAbsentKeyStoresOnlyThatIdAndFlushes) {
  StoredIdList::Add(SettingsKeys::UnlockedPattern, 4);
  EXPECT_EQ(StoredIdList::Read(SettingsKeys::UnlockedPattern), (std::vector<int>{4}));
  EXPECT_FALSE(engine::Settings::HasUnsavedChanges());
  // Closing and opening the same folder makes the second read come from disk, not from memory.
  engine::Settings::Close();
  engine::Settings::Open(dir.str());
  EXPECT_EQ(StoredIdList::Read(SettingsKeys::UnlockedPattern), (std::vector<int>{4}));
}

// The list is not a set: an id added twice is stored twice, in the order of the calls.
TEST_F(StoredIdListTest, AddKeepsOrderAndDuplicates) {
  for (int id : {7, 3, 7}) StoredIdList::Add(SettingsKeys::LockedImage, id);
  EXPECT_EQ(StoredIdList::Read(SettingsKeys::LockedImage), (std::vector<int>{7, 3, 7}));
  EXPECT_TRUE(StoredIdList::Read(SettingsKeys::GlowLockedImage).empty());
}

TEST_F(StoredIdListTest, BrokenStoredTextReadsEmptyAndAddStartsAfresh) {
  engine::Settings::SetString(SettingsKeys::UnlockedColors, "{\"Items\":[1,");
  EXPECT_TRUE(StoredIdList::Read(SettingsKeys::UnlockedColors).empty());
  // The unreadable text is replaced, so its leading 1 does not come back beside the 9.
  StoredIdList::Add(SettingsKeys::UnlockedColors, 9);
  EXPECT_EQ(StoredIdList::Read(SettingsKeys::UnlockedColors), (std::vector<int>{9}));
}
