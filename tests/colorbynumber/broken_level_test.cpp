// A level file damaged on the device, as a child meets it: the app goes on, its library card
// shows a faded picture mark, the game screen a friendly card with the way back instead of
// aborting or staying blank, and the log says why.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>

#include "CbnFixtures.h"
#include "colorbynumber/framework/ScreenManager.h"
#include "colorbynumber/game/GameManager.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"
#include "support/AppHarness.h"

namespace Plumwick::PictureColoring {
namespace {

namespace fs = std::filesystem;
using testsupport::AppHarness;

// The build's assets, linked, with one level's geometry replaced by the given bytes.
class AssetsWithBrokenLevel {
 public:
  AssetsWithBrokenLevel(const std::string& levelId, const std::vector<uint8_t>& geometry) {
    const fs::path from = testsupport::AssetsDir();
    for (const auto& entry : fs::directory_iterator(from))
      if (entry.path().filename() != "levels") fs::create_directory_symlink(entry.path(), dir.path() / entry.path().filename());
    fs::create_directory(dir.path() / "levels");
    for (const auto& entry : fs::directory_iterator(from / "levels"))
      if (entry.path().filename() != levelId + "_bytes") fs::create_symlink(entry.path(), dir.path() / "levels" / entry.path().filename());
    engine::Files::WriteAllBytes((dir.path() / "levels" / (levelId + "_bytes")).string(), geometry);
  }
  std::string str() const { return dir.str(); }

 private:
  testsupport::TempDir dir;
};

bool Shown(AppHarness& app, const std::string& path) {
  engine::Object* object = app.Find(path);
  return object && object->activeInHierarchy();
}

struct BrokenLevel {
  const char* name;
  std::vector<uint8_t> (*bytes)();
  const char* why;  // part of the logged reason
};

std::vector<uint8_t> HugeColourIndex() {
  cbntest::LevelBuilder b;
  b.Color(255, 0, 0).Rect(INT32_MAX, 0, 0, 8, 8);
  return b.Bytes();
}

std::vector<uint8_t> TooManyColours() {
  cbntest::LevelBuilder b;
  for (int i = 0; i < 5000; ++i) b.Color(i % 256, 0, 0);
  b.Rect(4999, 0, 0, 8, 8);
  return b.Bytes();
}

std::vector<uint8_t> CutShort() { return {1, 0, 0, 0, 1, 0}; }

class BrokenLevelTest : public ::testing::TestWithParam<BrokenLevel> {};

TEST_P(BrokenLevelTest, ShowsAFriendlyCardWithTheWayBack) {
  // The first two pictures of "All", both in view when the library opens.
  AssetsWithBrokenLevel assets("first_sun", GetParam().bytes());
  AppHarness app({.scene = "ColorByNumber", .assetsDir = assets.str()});
  app.Seconds(1);
  EXPECT_TRUE(Shown(app, "LevelListItem first_sun/brokenIndicator")) << "a picture mark, not a blank card";
  EXPECT_FALSE(Shown(app, "LevelListItem first_apple/brokenIndicator"));
  app.Click("LevelListItem first_sun");
  app.Seconds(1.5f);
  ASSERT_EQ(ScreenManager::Instance()->CurrentScreenId(), "game");
  EXPECT_TRUE(Shown(app, "LevelErrorPanel"));
  EXPECT_TRUE(app.LogContains("Error loading level file with Id first_sun"));
  EXPECT_TRUE(app.LogContains(GetParam().why));
  app.Click("LevelErrorBack");
  app.Seconds(1);
  EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), "main");
  // The other pictures still open, without the card.
  app.Click("LevelListItem first_apple");
  app.Seconds(1.5f);
  EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), "game");
  EXPECT_TRUE(GameManager::Instance()->ActiveLevelData()->LevelFileData());
  EXPECT_FALSE(Shown(app, "LevelErrorPanel"));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BrokenLevelTest,
    ::testing::Values(BrokenLevel{"ColourIndexPastThePalette", HugeColourIndex, "has colour 2147483647 of a palette of 1"},
                      BrokenLevel{"FiveThousandColours", TooManyColours, "Colour count 5000 is outside"},
                      BrokenLevel{"CutShort", CutShort, "truncated"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Plumwick::PictureColoring
