// Stored numbers from a damaged or hand-edited settings file, as the child meets them: each
// reads as its default when it is of another type, not finite or out of range, so no screen
// shows a negative wallet, deals an empty board or keeps a high score no game can beat.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"
#include "pairs/TOKGameController.h"
#include "common/CoinManager.h"
#include "common/SettingsKeys.h"
#include "support/AppHarness.h"

namespace {

using Plumwick::CoinManager;
using Plumwick::TwoOfAKindGame::TOKGameController;
namespace SettingsKeys = Plumwick::SettingsKeys;

// Each case writes an int key "n" and a float key "f", then reads both through the overloads that
// take a default and a range: 7 within 0 to 10, and 0.5 within 0 to 1. No case stores 7 or 0.5, so
// reading one of them proves the default was used.
TEST(CheckedSettings, AnythingButANumberInRangeReadsAsTheDefault) {
  engine::Settings::DeleteAll();
  struct Case {
    const char* name;
    std::function<void()> store;
    int intRead;
    float floatRead;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // The "at the ends" row shows that the upper bound belongs to the range. In "other type" the
  // numbers 3 and 1 would fit, but each is stored as the wrong type and must not be converted. The
  // "not a number" and "infinite" rows also put a wrong type under "n", since an int has no such
  // values.
  const Case cases[] = {
      {"absent", [] {}, 7, 0.5f},
      {"in range", [] { engine::Settings::SetInt("n", 3); engine::Settings::SetFloat("f", 0.25f); }, 3, 0.25f},
      {"at the ends", [] { engine::Settings::SetInt("n", 10); engine::Settings::SetFloat("f", 1); }, 10, 1},
      {"below", [] { engine::Settings::SetInt("n", -5); engine::Settings::SetFloat("f", -0.1f); }, 7, 0.5f},
      {"above", [] { engine::Settings::SetInt("n", INT_MAX); engine::Settings::SetFloat("f", 2); }, 7, 0.5f},
      {"lowest int", [inf] { engine::Settings::SetInt("n", INT_MIN); engine::Settings::SetFloat("f", -inf); }, 7, 0.5f},
      {"not a number", [nan] { engine::Settings::SetString("n", "x"); engine::Settings::SetFloat("f", nan); }, 7, 0.5f},
      {"infinite", [inf] { engine::Settings::SetFloat("n", 2.5f); engine::Settings::SetFloat("f", inf); }, 7, 0.5f},
      {"other type", [] { engine::Settings::SetFloat("n", 3); engine::Settings::SetInt("f", 1); }, 7, 0.5f},
  };
  for (const Case& c : cases) {
    // Cleared for every case because some rows store only one key or none: "absent" would
    // otherwise read what an earlier row left.
    engine::Settings::DeleteAll();
    c.store();
    EXPECT_EQ(engine::Settings::GetInt("n", 7, 0, 10), c.intRead) << c.name;
    EXPECT_EQ(engine::Settings::GetFloat("f", 0.5f, 0, 1), c.floatRead) << c.name;
  }
  engine::Settings::DeleteAll();
}

// A data folder whose settings file holds what the test stores, past the first-run reset.
class DamagedStore {
 public:
  // The first-run mark is written before the test's own values, because a store without it is
  // emptied at start-up and the damaged values would never be read. Closing at the end leaves the
  // folder for the app to open.
  explicit DamagedStore(const std::function<void()>& store) {
    engine::Settings::Open(dir.str());
    engine::Settings::SetInt("NewUpdate", 1);
    store();
    engine::Settings::Close();
  }
  std::string str() const { return dir.str(); }

 private:
  // The folder goes with this object, so declare it before the harness that uses it: locals are
  // destroyed in reverse order, and the app ends first.
  testsupport::TempDir dir;
};

struct BoardCase {
  const char* name;
  std::function<void()> store;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of BoardCase. Without
// it a failing parameter is printed as raw bytes.
void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.name; }

class StoredBoardSize : public ::testing::TestWithParam<BoardCase> {};

TEST_P(StoredBoardSize, NeverDealsAnEmptyBoard) {
  DamagedStore data(GetParam().store);
  testsupport::AppHarness app({.width = 360, .height = 640, .scene = "MemoryGame", .dataDir = data.str()});
  app.Seconds(0.5f);
  EXPECT_EQ(TOKGameController::instance->Cards().size(), 8u) << "the first board, four pairs";
  // No range is passed here, so the 4 must really be in the store and is not a default supplied by
  // the test.
  EXPECT_EQ(engine::Settings::GetInt(SettingsKeys::PairsCount), 4) << "and that is what is stored back";
}

// The case name becomes the end of the test name, as in
// Values/StoredBoardSize.NeverDealsAnEmptyBoard/Zero, so it must be unique and hold only letters,
// digits and underscores. Huge is 2^30, a valid positive int, but two cards for each pair would
// make 2^31, one more than an int can hold.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredBoardSize,
    ::testing::Values(BoardCase{"Zero", [] { engine::Settings::SetInt(SettingsKeys::PairsCount, 0); }},
                      BoardCase{"Negative", [] { engine::Settings::SetInt(SettingsKeys::PairsCount, -5); }},
                      BoardCase{"AString", [] { engine::Settings::SetString(SettingsKeys::PairsCount, "six"); }},
                      BoardCase{"AFloat", [] { engine::Settings::SetFloat(SettingsKeys::PairsCount, 2.5f); }},
                      BoardCase{"Huge", [] { engine::Settings::SetInt(SettingsKeys::PairsCount, 1 << 30); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(StoredWallet, ANegativeWalletShowsTheFirstRunCounts) {
  // INT_MIN is tried as well because it has no positive counterpart in an int, so code that merely
  // flips the sign would not mend it.
  for (const int coins : {-50, INT_MIN}) {
    DamagedStore data([coins] {
      engine::Settings::SetInt(SettingsKeys::CoinCount, coins);
      engine::Settings::SetInt(SettingsKeys::HintCount, -5);
    });
    testsupport::AppHarness app({.scene = "ColorByNumber", .dataDir = data.str()});
    app.Seconds(1);
    EXPECT_EQ(CoinManager::CoinCount(), SettingsKeys::DefaultCoinCount) << coins;
    EXPECT_EQ(CoinManager::HintCount(), SettingsKeys::DefaultHintCount);
    // The checks above ask CoinManager; this one reads the label, so the screen is held to the
    // same count.
    auto* shown = app.Find("coinsText")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(shown->text(), "300") << coins;
  }
}

TEST(StoredHighScore, ANonNumberIsNoHighScore) {
  // No score compares greater than NaN or infinity, so either one would stand forever as the high
  // score. -3 is an ordinary float but below any valid range, and must read as 0 too.
  for (const float stored : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -3.f}) {
    DamagedStore data([stored] { engine::Settings::SetFloat("MemoryGameHighScore", stored); });
    testsupport::AppHarness app({.width = 360, .height = 640, .scene = "MemoryGame", .dataDir = data.str()});
    app.Seconds(0.5f);
    EXPECT_EQ(TOKGameController::instance->scoreboard.highScore, 0) << stored;
  }
}

}  // namespace
