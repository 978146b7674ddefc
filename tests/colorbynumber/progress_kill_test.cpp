// Color by number killed (SIGKILL) at random moments while a child colours, completes a level
// and buys one, again and again. The next start never misses a region coloured more than 2 s
// before the kill, never pays a reward twice and never leaves a purchase unpaid.
//
// Each run forks this test: the child plays the app (headless, its clock held to the wall
// clock) and reports every step on a pipe; the parent kills it a random moment after a random
// step. A second child then opens the same data folder, reports what it finds, finishes every
// level played, and reports the wallet.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "colorbynumber/game/ColorList.h"
#include "colorbynumber/game/GameManager.h"
#include "colorbynumber/game/GameScreen.h"
#include "colorbynumber/levels/LevelSaveData.h"
#include "engine/core/Object.h"
#include "common/CoinManager.h"
#include "support/AppHarness.h"
#include "support/Spawn.h"

namespace Plumwick::PictureColoring {
namespace {

using Clock = std::chrono::steady_clock;
using testsupport::AppHarness;

constexpr int kRuns = 9;
constexpr auto kSafe = std::chrono::milliseconds(2000);  // what must have reached the disk

long long Now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

// The app driven as a child does, its simulated clock kept to the wall clock, with each step
// reported on `out` as one line.
class Player {
 public:
  Player(const std::string& data, int out) : app({.scene = "ColorByNumber", .dataDir = data}), out_(out) { Wait(1); }

  void Wait(float seconds) {
    const auto start = Clock::now();
    const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
    for (int i = 1; i <= frames; ++i) {
      app.Frames(1);
      std::this_thread::sleep_until(start + std::chrono::milliseconds(20 * i));
    }
  }
  void Say(const std::string& line) {
    const std::string text = line + "\n";
    (void)!write(out_, text.data(), text.size());
  }
  GameManager& Game() { return *GameManager::Instance(); }
  LevelDataPtr Level(const std::string& id) {
    for (const LevelDataPtr& level : Game().AllLevels())
      if (level->Id() == id) return level;
    return nullptr;
  }
  // Picks the level in the library; when the level popup opens, taps `button` on it.
  void Open(const std::string& id, const std::string& button = "Continue") {
    const LevelDataPtr level = Level(id);
    Game().LevelSelected(level);
    Wait(0.5f);
    if (Game().ActiveLevelData() != level) {
      app.Click(button);
      Wait(0.1f);
    }
    for (int i = 0; i < 300 && !(Game().ActiveLevelData() == level && level->LevelFileData()); ++i) Wait(0.02f);
    Wait(0.3f);
  }
  // Taps every region still to colour, each with its colour chosen, `gap` seconds apart.
  void ColourAll(float gap) {
    const LevelDataPtr level = Game().ActiveLevelData();
    auto* screen = app.Find("GameScreen")->GetComponent<GameScreen>();
    for (const Region& region : level->LevelFileData()->regions) {
      if (region.colorIndex < 0 || level->LevelSaveData()->coloredRegions.Contains(region.id)) continue;
      ColorList::instance->OnItemClicked(region.colorIndex);
      const auto [x, y] = PixelOf(region);
      screen->OnPixelClicked(x, y);
      const bool done = level->LevelSaveData()->isCompleted;
      Say("colour " + level->Id() + " " + std::to_string(region.id) + " " + std::to_string(Now()));
      if (done) Say("complete " + level->Id() + " " + std::to_string(Now()));
      Wait(gap);
    }
  }
  std::pair<int32_t, int32_t> PixelOf(const Region& region) {
    if (Game().GetRegionAt(region.numberX, region.numberY) == &region) return {region.numberX, region.numberY};
    for (int32_t y = region.bounds.minY; y <= region.bounds.maxY; ++y)
      for (int32_t x = region.bounds.minX; x <= region.bounds.maxX; ++x)
        if (Game().GetRegionAt(x, y) == &region) return {x, y};
    return {region.numberX, region.numberY};
  }
  void Back() {
    app.Key("Escape");
    Wait(0.6f);
  }

  AppHarness app;

 private:
  int out_;
};

// The child that is killed: a level coloured and completed, one bought and coloured, another
// begun, then on for ever.
[[noreturn]] void Play(const std::string& data, int out) {
  Player p(data, out);
  p.Say("ready " + std::to_string(Now()));
  p.Open("ladybug");
  p.ColourAll(0.08f);
  p.Wait(0.3f);
  p.Back();
  p.Open("owl", "Unlock");
  p.Say("unlock owl " + std::to_string(Now()));
  p.ColourAll(0.08f);
  p.Back();
  p.Open("cactus");
  p.ColourAll(0.08f);
  for (;;) p.Wait(1);
}

// The next start: what it finds, then every level finished, then the wallet.
[[noreturn]] void Check(const std::string& data, int out) {
  Player p(data, out);
  GameManager& game = p.Game();
  for (const std::string id : {"ladybug", "owl", "cactus"}) {
    const auto record = game.GetLevelSaveData(id);
    std::string line = "found " + id + " " + std::to_string(game.AwardedLevels().Contains(id)) + " " +
                       std::to_string(game.UnlockedLevels().Contains(id)) + " " +
                       std::to_string(p.Level(id)->coinsToAward);
    for (int32_t region : record->coloredRegions) line += " " + std::to_string(region);
    p.Say(line);
  }
  p.Say("wallet " + std::to_string(CoinManager::CoinCount()) + " " + std::to_string(CoinManager::HintCount()));
  for (const std::string id : {"ladybug", "owl", "cactus"}) {
    if (!game.IsLevelPlaying(id) && !game.AwardedLevels().Contains(id)) continue;
    if ((id == "owl" && !game.UnlockedLevels().Contains(id)) || game.GetLevelSaveData(id)->isCompleted) continue;
    p.Open(id);
    if (game.ActiveLevelData() && game.ActiveLevelData()->Id() == id && game.ActiveLevelData()->LevelFileData()) p.ColourAll(0);
    p.Back();
  }
  p.Say("finished " + std::to_string(CoinManager::CoinCount()) + " " + std::to_string(CoinManager::HintCount()));
  _exit(0);
}

// This test, forked: the child runs body(write end of a pipe) and never returns.
class Child {
 public:
  template <class Body>
  explicit Child(Body body) {
    int fds[2];
    if (pipe(fds) != 0) return;
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      body(fds[1]);
    }
    close(fds[1]);
    process_ = testsupport::PipedChild(pid, fds[0]);
  }
  // The next line, or empty when the child ended or the time ran out.
  std::string Line(Clock::time_point deadline) { return process_.NextLine(deadline).value_or(""); }
  void Kill() { process_.Kill(); }

 private:
  testsupport::PipedChild process_;
};

struct Step {
  std::string what, level;
  int region = -1;
  long long at = 0;
};

Step Parse(const std::string& line) {
  std::istringstream in(line);
  Step step;
  in >> step.what;
  if (step.what == "colour") in >> step.level >> step.region >> step.at;
  else if (step.what == "complete" || step.what == "unlock") in >> step.level >> step.at;
  else in >> step.at;
  return step;
}

struct Found {
  bool awarded = false, unlocked = false;
  int coinsToAward = 0;
  std::set<int> regions;
};

TEST(ProgressKillTest, AKillNeverLosesWhatWasColouredNorPaysTwiceNorLeavesAPurchaseUnpaid) {
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    testsupport::TempDir data;
    std::mt19937 rng(static_cast<unsigned>(run + 1));
    // Kill a random moment after a colouring, a completion or an unlock, in turn.
    const char* killAfter = run % 3 == 0 ? "colour" : run % 3 == 1 ? "complete" : "unlock";
    int colourings = std::uniform_int_distribution<int>(1, 25)(rng);
    const int delayMs = std::uniform_int_distribution<int>(0, 2500)(rng);

    std::vector<Step> steps;
    long long killedAt = 0;
    {
      Child player([&](int out) { Play(data.str(), out); });
      const auto deadline = Clock::now() + std::chrono::seconds(60);
      for (;;) {
        const std::string line = player.Line(deadline);
        if (line.empty()) break;
        steps.push_back(Parse(line));
        if (steps.back().what == killAfter && (steps.back().what != "colour" || --colourings == 0)) break;
      }
      ASSERT_FALSE(steps.empty()) << "the child never started";
      const auto until = Clock::now() + std::chrono::milliseconds(delayMs);
      while (Clock::now() < until) {
        const std::string line = player.Line(until);
        if (!line.empty()) steps.push_back(Parse(line));
      }
      killedAt = Now();
      player.Kill();
    }
    ASSERT_TRUE(std::any_of(steps.begin(), steps.end(), [&](const Step& s) { return s.what == killAfter; }))
        << "the child never got to the " << killAfter;

    std::map<std::string, Found> found;
    int coins = -1, hints = -1, finalCoins = -1, finalHints = -1;
    {
      Child checker([&](int out) { Check(data.str(), out); });
      const auto deadline = Clock::now() + std::chrono::seconds(60);
      for (std::string line = checker.Line(deadline); !line.empty(); line = checker.Line(deadline)) {
        std::istringstream in(line);
        std::string what;
        in >> what;
        if (what == "found") {
          std::string id;
          Found f;
          in >> id >> f.awarded >> f.unlocked >> f.coinsToAward;
          for (int region; in >> region;) f.regions.insert(region);
          found[id] = f;
        } else if (what == "wallet") {
          in >> coins >> hints;
        } else if (what == "finished") {
          in >> finalCoins >> finalHints;
        }
      }
    }
    ASSERT_EQ(found.size(), 3u) << "the next start did not report";
    ASSERT_GE(finalCoins, 0) << "the next start did not finish";

    for (const Step& step : steps) {
      if (killedAt - step.at < kSafe.count()) continue;
      if (step.what == "colour") {
        EXPECT_TRUE(found[step.level].regions.contains(step.region))
            << step.level << " region " << step.region << " coloured " << killedAt - step.at << " ms before the kill";
      } else if (step.what == "complete") {
        EXPECT_TRUE(found[step.level].awarded) << step.level;
      } else if (step.what == "unlock") {
        EXPECT_TRUE(found[step.level].unlocked) << step.level;
      }
    }
    // The wallet holds exactly one payment per mark: each reward once, each purchase once.
    int expectedCoins = 300, expectedHints = 5;
    for (const auto& [id, f] : found) {
      expectedCoins += f.awarded ? f.coinsToAward : 0;
      expectedHints += f.awarded ? 1 : 0;
      expectedCoins -= f.unlocked ? GameManager::UnlockPrice : 0;
    }
    EXPECT_EQ(coins, expectedCoins);
    EXPECT_EQ(hints, expectedHints);
    // Finishing every level played pays only those not paid yet.
    int finishedCoins = 300, finishedHints = 5;
    for (const auto& [id, f] : found) {
      const bool played = f.awarded || !f.regions.empty();
      const bool playable = id != "owl" || f.unlocked;
      finishedCoins += played && playable ? f.coinsToAward : 0;
      finishedHints += played && playable ? 1 : 0;
      finishedCoins -= f.unlocked ? GameManager::UnlockPrice : 0;
    }
    EXPECT_EQ(finalCoins, finishedCoins);
    EXPECT_EQ(finalHints, finishedHints);
  }
}

}  // namespace
}  // namespace Plumwick::PictureColoring
