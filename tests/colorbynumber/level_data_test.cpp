// The level descriptor and the progress queries of a level.
#include <gtest/gtest.h>

#include "CbnFixtures.h"
#include "colorbynumber/levels/LevelSaveData.h"

using namespace cbntest;

// The first line of the text becomes the id and the second the path, with neither line end left in
// them. A descriptor of exactly two lines logs nothing.
TEST(LevelDescriptor, IdAndPathFromTwoLines) {
  LogCapture log;
  auto level = EngineWorld::Level("fox", "fox\nlevels/fox");
  EXPECT_EQ(level->Id(), "fox");
  EXPECT_EQ(level->ResourcesPath(), "levels/fox");
  EXPECT_TRUE(log.lines.empty());
}

// One descriptor text and what must come out of it. When logsError is true, id and path still hold
// what could be read: a bad line count is reported, not fatal.
struct DescriptorCase {
  const char* name;
  const char* text;
  const char* id;
  const char* path;
  bool logsError;
};

class LevelDescriptorSplit : public ::testing::TestWithParam<DescriptorCase> {};

// The log is searched only after both queries, so it doesn't matter which of them triggers the
// read. The message is found by the descriptor's asset name, not by the path inside the text.
TEST_P(LevelDescriptorSplit, SplitsAtEveryLineFeedOnly) {
  const DescriptorCase& c = GetParam();
  LogCapture log;
  auto level = EngineWorld::Level("owl", c.text);
  EXPECT_EQ(level->Id(), c.id);
  EXPECT_EQ(level->ResourcesPath(), c.path);
  EXPECT_EQ(log.Contains("levels/owl.txt"), c.logsError);
  // Read once: asking again logs nothing more.
  level->Id();
  EXPECT_EQ(log.Count("levels/owl.txt"), c.logsError ? 1 : 0);
}

// Anything but two parts is an error. "owl\nlevels/owl\n" splits into three, the last one empty,
// so it logs although id and path are right. A carriage return is no separator and stays in the id
// as "owl\r". With one line the path is empty.
INSTANTIATE_TEST_SUITE_P(
    Texts, LevelDescriptorSplit,
    ::testing::Values(DescriptorCase{"TrailingLineFeed", "owl\nlevels/owl\n", "owl", "levels/owl", true},
                      DescriptorCase{"CarriageReturnStays", "owl\r\nlevels/owl", "owl\r", "levels/owl", false},
                      DescriptorCase{"OneLine", "owl", "owl", "", true},
                      DescriptorCase{"ThreeLines", "owl\nlevels/owl\nextra", "owl", "levels/owl", true}),
    [](const auto& test) { return std::string(test.param.name); });

class LevelQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelBuilder b;
    b.Color(1, 1, 1).Color(2, 2, 2).Color(3, 3, 3);
    // Arguments are colour index, x, y, width, height and number size. All the rectangles are 4 by
    // 4, so the last argument alone tells them apart in size.
    b.Rect(0, 0, 0, 4, 4, 12);   // 0
    b.Rect(1, 4, 0, 4, 4, 5);    // 1
    b.Rect(-1, 8, 0, 4, 4, 1);   // 2: never coloured
    b.Rect(1, 12, 0, 4, 4, 12);  // 3
    b.Rect(1, 16, 0, 4, 4, 3);   // 4
    b.Rect(2, 20, 0, 4, 4, 9);   // 5
    b.Rect(1, 24, 0, 4, 4, 12);  // 6
    b.Rect(1, 28, 0, 4, 4, 12);  // 7
    b.Rect(1, 32, 0, 4, 4, 12);  // 8
    level->SetLevelFileData(std::make_shared<LevelFileData>(std::move(b.level)));
  }
  void Color(std::initializer_list<int> ids) {
    for (int id : ids) level->LevelSaveData()->coloredRegions.Add(id);
  }
  LevelDataPtr level = EngineWorld::Level("q", "q\nlevels/q");
};

// Eight of the nine regions count, as region 2 has colour -1. Seven coloured ids are not enough;
// adding 8 completes the level while 2 stays uncoloured.
TEST_F(LevelQueries, AllRegionsColoredIgnoresNeverColouredRegions) {
  EXPECT_FALSE(level->AllRegionsColored());
  Color({0, 1, 3, 4, 5, 6, 7});
  EXPECT_FALSE(level->AllRegionsColored());
  Color({8});
  EXPECT_TRUE(level->AllRegionsColored());
}

// Nine ids are saved, more than the eight regions to colour, yet region 8 is missing. Comparing
// counts alone would wrongly report the level as done.
TEST_F(LevelQueries, ColoredIdsOfOtherRegionsDoNotComplete) {
  Color({0, 1, 3, 4, 5, 6, 7, 2, 99});
  EXPECT_FALSE(level->AllRegionsColored());
}

TEST_F(LevelQueries, IsColorCompleteLooksAtOneColour) {
  EXPECT_FALSE(level->IsColorComplete(0));
  Color({0});
  EXPECT_TRUE(level->IsColorComplete(0));
  EXPECT_FALSE(level->IsColorComplete(1));
  Color({1, 3, 4, 6, 7, 8});
  EXPECT_TRUE(level->IsColorComplete(1));
}

// The number size decides: among colour 1's regions, 4 has size 3 and 1 has size 5, the others 12.
// Once none is left the answer is -1.
TEST_F(LevelQueries, SmallestUncolouredRegionPrefersTheEarliestOnATie) {
  EXPECT_EQ(level->GetSmallestUncoloredRegion(1), 4);
  Color({4});
  EXPECT_EQ(level->GetSmallestUncoloredRegion(1), 1);
  Color({1});
  EXPECT_EQ(level->GetSmallestUncoloredRegion(1), 3);  // 3, 6, 7 and 8 tie at 12
  Color({3, 6, 7, 8});
  EXPECT_EQ(level->GetSmallestUncoloredRegion(1), -1);
}

// A colour index is checked against the palette it indexes: a level of more colours than
// regions must not log an error for each colour, nor a past-the-palette index count as done.
TEST_F(LevelQueries, OutOfBoundsIndicesAreLoggedAgainstThePalette) {
  LogCapture log;
  EXPECT_FALSE(level->IsColorComplete(3));
  EXPECT_TRUE(log.Contains(
      "[LevelData] IsColorComplete | Given colorIndex (3) is out of bounds for the colors list of size 3."));
  EXPECT_EQ(level->GetSmallestUncoloredRegion(-1), -1);
  EXPECT_TRUE(log.Contains("[LevelData] GetRandomUncoloredRegion | Given colorRegionIndex (-1) is out of bounds "
                           "for the colors list of size 3."));
  EXPECT_FALSE(level->IsColorComplete(5));
  const int logged = log.Count("[LevelData]");
  // Colour 2 is valid but its region 5 is uncoloured, so the answer is no without a new log line.
  EXPECT_FALSE(level->IsColorComplete(2));
  EXPECT_EQ(log.Count("[LevelData]"), logged) << "the palette's last colour is no error";
}

// Before geometry is set, the queries answer false or -1 and log instead of failing.
TEST(LevelQueriesWithoutGeometry, LogAndAnswerNo) {
  LogCapture log;
  auto level = EngineWorld::Level("none", "none\nlevels/none");
  EXPECT_FALSE(level->AllRegionsColored());
  EXPECT_FALSE(level->IsColorComplete(0));
  EXPECT_EQ(level->GetSmallestUncoloredRegion(0), -1);
  EXPECT_TRUE(log.Contains("[LevelData] AllRegionsColored | LevelFileData has not been loaded."));
  EXPECT_TRUE(log.Contains("[LevelData] IsColorRegionComplete | LevelFileData has not been loaded."));
  EXPECT_TRUE(log.Contains("[LevelData] GetRandomUncoloredRegion | LevelFileData has not been loaded."));
}
