// The wallet: defaults of a first run, never below zero, labels kept up to date.
#include <gtest/gtest.h>

#include "common/CoinManager.h"
#include "common/SettingsKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"

using namespace Plumwick;

namespace {

// Runs a wallet wired to two labels. Settings are process-wide, so they are emptied before and
// after each test, and every test starts from the default counts.
class CoinManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::DeleteAll();
    coins = engine::Object::Create("CoinText")->AddComponent<engine::ui::Text>();
    hints = engine::Object::Create("HintText")->AddComponent<engine::ui::Text>();
    wallet = engine::Object::Create("CoinManager")->AddComponent<CoinManager>();
    wallet->CoinTexts = {coins};
    wallet->HintTexts = {hints};
    // The labels are handed over before this frame, and the tests read them straight after it.
    engine.BeginFrame(0.02f);
    engine.EndFrame();
  }
  void TearDown() override { engine::Settings::DeleteAll(); }
  engine::Engine engine;
  engine::ui::Text* coins = nullptr;
  engine::ui::Text* hints = nullptr;
  CoinManager* wallet = nullptr;
};

TEST_F(CoinManagerTest, FirstRunShowsTheDefaults) {
  EXPECT_EQ(coins->text(), "300");
  EXPECT_EQ(hints->text(), "5");
  EXPECT_FALSE(engine::Settings::HasKey(SettingsKeys::CoinCount)) << "reading writes nothing";
  EXPECT_EQ(CoinManager::instance.get(), wallet);
}

TEST_F(CoinManagerTest, CountsStopAtZeroAndLabelsFollow) {
  struct Case { int start, add, stored; };
  // The last row would pass the largest int by 53 (2147483600 + 100), and must stop at 2147483647
  // instead of wrapping to a negative count.
  for (const Case c : {Case{30, -100, 0}, Case{300, -100, 200}, Case{100, -100, 0}, Case{0, 60, 60},
                       Case{2147483600, 100, 2147483647}}) {
    CoinManager::SetCoinCount(c.start);
    wallet->AddCoin(c.add);
    EXPECT_EQ(engine::Settings::GetInt(SettingsKeys::CoinCount), c.stored) << c.start << " + " << c.add;
    EXPECT_EQ(coins->text(), std::to_string(c.stored));
  }
  // The hint count is still the default 5, so taking 9 would give -4 and stops at 0.
  wallet->AddHint(-9);
  EXPECT_EQ(CoinManager::HintCount(), 0);
  EXPECT_EQ(hints->text(), "0");
}

TEST_F(CoinManagerTest, NewestWalletIsTheInstance) {
  auto* second = engine::Object::Create("CoinManager 2")->AddComponent<CoinManager>();
  // The new wallet takes over as soon as it is added, with no frame in between.
  EXPECT_EQ(CoinManager::instance.get(), second);
  engine::Object::Destroy(second->gameObject());
  engine.BeginFrame(0.02f);
  engine.EndFrame();
  // The instance does not fall back to the first wallet, although that one still exists.
  EXPECT_FALSE(CoinManager::instance);
}

}  // namespace
