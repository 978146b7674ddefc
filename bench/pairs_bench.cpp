// The memory game on a phone screen (720 x 1280, headless, software renderer): one frame of
// the scene with a board of 8 pairs while the child does nothing (the timer bar still moves),
// and the frame in which such a board is dealt (16 cards made, laid out and drawn, the old
// 16 removed), and the deal without that frame. Headless runs draw only what is read, so each
// timed frame is drawn and read back like a screenshot.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "BenchApp.h"
#include "app/App.h"
#include "engine/app/AppHost.h"
#include "pairs/TOKGameController.h"

namespace {

using Plumwick::TwoOfAKindGame::TOKGameController;

struct PairsScene {
  // One frame, drawn.
  void DrawnFrame() {
    app->host().Frame();
    benchmark::DoNotOptimize(app->host().Capture());
  }

  std::filesystem::path dataDir;
  std::unique_ptr<Plumwick::App> app;

  PairsScene() {
    dataDir = std::filesystem::temp_directory_path() / ("pairs_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dataDir);
    const Plumwick::AppOptions options = BenchAppOptions("MemoryGame", dataDir.string());
    std::string error;
    app = Plumwick::App::Start(options, error, /*recordAudio=*/true);
    if (!app) return;
    for (int i = 0; i < 60; ++i) app->host().Frame();  // past the curtain and the first deal
  }
  ~PairsScene() {
    app.reset();
    std::filesystem::remove_all(dataDir);
  }
};

void Deal8Pairs(TOKGameController& game) {
  game.deal.currentPair = 0;
  game.deal.pairsLeft = 0;
  game.pairsCount = 8;
  game.UpdateLevel();
}

void BM_EmptyFrame_8Pairs(benchmark::State& state) {
  PairsScene scene;
  if (!scene.app || !TOKGameController::instance) return state.SkipWithError("the app did not start");
  Deal8Pairs(*TOKGameController::instance);
  for (int i = 0; i < 10; ++i) scene.app->host().Frame();
  for (auto _ : state) scene.DrawnFrame();
}
BENCHMARK(BM_EmptyFrame_8Pairs)->Unit(benchmark::kMillisecond);

void BM_DealBoard_8Pairs(benchmark::State& state) {
  PairsScene scene;
  if (!scene.app || !TOKGameController::instance) return state.SkipWithError("the app did not start");
  TOKGameController& game = *TOKGameController::instance;
  for (auto _ : state) {
    Deal8Pairs(game);
    scene.DrawnFrame();
  }
  state.counters["cards"] = static_cast<double>(game.Cards().size());
}
BENCHMARK(BM_DealBoard_8Pairs)->Unit(benchmark::kMillisecond);

// The deal alone: the frame that lays out and draws the board is not timed.
void BM_DealBoard_8Pairs_DealOnly(benchmark::State& state) {
  PairsScene scene;
  if (!scene.app || !TOKGameController::instance) return state.SkipWithError("the app did not start");
  TOKGameController& game = *TOKGameController::instance;
  for (auto _ : state) {
    Deal8Pairs(game);
    state.PauseTiming();
    scene.app->host().Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DealBoard_8Pairs_DealOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
