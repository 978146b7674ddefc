// A drawn frame of every screen at 720 x 1280 on the software renderer (headless), each next
// to the same reference drawn the same way in the same run: one plain full-screen textured
// quad (BM_Reference_FullQuad). A frame is one app step and its drawing, flushed into the
// screen; the counter "x_reference" is the frame's time over the reference's. The budget is
// 8 ms and 4 times the reference.
//
// With PLUMWICK_BENCH_WINDOW=1 (and a display) the same frames are drawn in a window, with
// whatever renderer SDL_RENDER_DRIVER names (opengl: the accelerated one).
//
// Screens: the memory board of 8 pairs (at rest, and with every card turning), a glow picture with 300 finished strokes, fireworks
// with 10 bursts in flight, the coloring canvas, color by number zoomed in as far as it goes
// and the home menu while its decoration plays.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchApp.h"
#include "GlowStrokes.h"
#include "app/App.h"
#include "colorbynumber/game/PictureScrollArea.h"
#include "engine/app/AppHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "fireworks/FireworksManager.h"
#include "glow/GlowLayer.h"
#include "glow/GlowLine.h"
#include "glow/LineCreator.h"
#include "pairs/PairsCard.h"
#include "pairs/TOKGameController.h"

namespace {

using engine::Vec3;

double g_referenceSeconds = 0;  // the last BM_Reference_FullQuad, per frame

struct Run {
  explicit Run(Plumwick::AppOptions options) : windowed_(!options.headless) {
    dataDir = std::filesystem::temp_directory_path() / ("plumwick-frame-bench-" + std::to_string(::getpid()));
    options.dataDir = dataDir.string();
    options.freshData = true;
    options.seed = 1;
    std::string error;
    app = Plumwick::App::Start(options, error);
    if (app)
      for (int i = 0; i < 100; ++i) app->host().Frame();  // the curtain opens, loads settle
  }
  ~Run() {
    app.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }
  engine::RenderDevice& device() { return app->host().device(); }
  // Everything drawn has reached the screen's pixels.
  void Finish() { benchmark::DoNotOptimize(device().ReadPixels({0, 0, 1, 1})); }
  // A headless run at a fixed step draws nothing until read: each frame is drawn here. A
  // window draws and shows the frames asked for.
  void DrawnFrame() {
    if (windowed()) {
      engine::Engine::Current().RequestFrames(0.05f);  // past this step's end: it is drawn
      app->host().Frame();
    } else {
      app->host().Frame();
      engine::FrameRenderer::RenderFrame(device());
    }
    Finish();
  }
  bool windowed() const { return windowed_; }
  bool windowed_;
  std::filesystem::path dataDir;
  std::unique_ptr<Plumwick::App> app;
};

Plumwick::AppOptions Options(const std::string& scene) {
  Plumwick::AppOptions options = BenchAppOptions(scene, "");
  if (const char* window = std::getenv("PLUMWICK_BENCH_WINDOW"); window && std::string(window) == "1")
    options.headless = false;
  return options;
}

// Times drawn frames, `between` run untimed before each (keeping a screen busy).
void Frames(benchmark::State& state, Run& run, const std::function<void(int)>& between = {}) {
  int frame = 0;
  double seconds = 0;
  for (auto _ : state) {
    if (between) {
      state.PauseTiming();
      between(frame);
      state.ResumeTiming();
    }
    const auto start = std::chrono::steady_clock::now();
    run.DrawnFrame();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++frame;
  }
  if (g_referenceSeconds > 0 && frame > 0) state.counters["x_reference"] = seconds / frame / g_referenceSeconds;
  state.counters["drawCalls"] = run.device().drawCalls;
  state.counters["triangles"] = static_cast<double>(run.device().trianglesDrawn);
}

void BM_Reference_FullQuad(benchmark::State& state) {
  Run run(Options("New"));
  if (!run.app) return state.SkipWithError("the app did not start");
  const engine::Vec2Int size = run.device().screenSize();
  engine::Texture quad(engine::Image(size.x, size.y, {90, 140, 220, 255}));
  const engine::Rect screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
  auto draw = [&] {
    run.device().SetTarget(nullptr);
    run.device().Clear(engine::Color::black());
    engine::Graphics::DrawTexture(run.device(), screen, &quad);
    if (run.windowed()) run.device().Present();  // as a frame is: shown in the window
    run.Finish();
  };
  draw();
  int frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    draw();
    ++frames;
  }
  g_referenceSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / std::max(1, frames);
}
BENCHMARK(BM_Reference_FullQuad)->Unit(benchmark::kMillisecond);

// The board of 8 pairs dealt and settled, or null when the game did not start.
Plumwick::TwoOfAKindGame::TOKGameController* EightPairs(Run& run) {
  auto* game = Plumwick::TwoOfAKindGame::TOKGameController::instance.get();
  if (!run.app || !game) return nullptr;
  game->deal.currentPair = 0;
  game->deal.pairsLeft = 0;
  game->pairsCount = 8;
  game->UpdateLevel();
  for (int i = 0; i < 30; ++i) run.app->host().Frame();
  return game;
}

void BM_Frame_MemoryBoard(benchmark::State& state) {
  Run run(Options("MemoryGame"));
  if (!EightPairs(run)) return state.SkipWithError("the app did not start");
  Frames(state, run);
}
BENCHMARK(BM_Frame_MemoryBoard)->Unit(benchmark::kMillisecond);

// The same board with every card turning at once, each frame a step further: nothing any
// card drew the frame before can be kept (the worst case for the cards' pictures).
void BM_Frame_MemoryBoardAllTurning(benchmark::State& state) {
  Run run(Options("MemoryGame"));
  auto* game = EightPairs(run);
  if (!game) return state.SkipWithError("the app did not start");
  const auto cards = game->deal.cardsGridObject->gameObject()->GetComponentsInChildren<Plumwick::TwoOfAKindGame::PairsCard>();
  Frames(state, run, [&](int frame) {
    for (auto* card : cards) card->SetTurn(0.5f + 0.45f * std::sin(0.2f * static_cast<float>(frame)));
  });
}
BENCHMARK(BM_Frame_MemoryBoardAllTurning)->Unit(benchmark::kMillisecond);


// The picture chosen from the glow list, with 300 strokes made as a finger makes them and
// finished into the layer.
void BM_Frame_GlowPicture300Strokes(benchmark::State& state) {
  Plumwick::AppOptions options = Options("Neon");
  options.selectKind = "glow";
  options.selectId = 1;
  Run run(options);
  Plumwick::LineCreator* creator = Plumwick::LineCreator::instance.get();
  if (!run.app || !creator) return state.SkipWithError("the app did not start");
  DrawGlowStrokes(*creator, 300, creator->Scale);
  for (int i = 0; i < 10; ++i) run.app->host().Frame();
  Frames(state, run);
}
BENCHMARK(BM_Frame_GlowPicture300Strokes)->Unit(benchmark::kMillisecond);

// Ten bursts of every kind in flight; each is renewed when it has faded.
void BM_Frame_Fireworks10Bursts(benchmark::State& state) {
  Run run(Options("FireWorks"));
  Plumwick::FireworksManager* manager = Plumwick::FireworksManager::instance.get();
  if (!run.app || !manager) return state.SkipWithError("the app did not start");
  std::vector<engine::Ref<engine::Object>> bursts(10);
  Frames(state, run, [&](int frame) {
    if (frame % 60 != 0) return;
    for (size_t i = 0; i < bursts.size(); ++i) {
      if (bursts[i]) engine::Object::Destroy(bursts[i].get());
      engine::Object* burst = engine::Object::Instantiate(manager->Fire[i % manager->Fire.size()], manager->gameObject());
      burst->SetPosition({-3.5f + 0.8f * static_cast<float>(i), static_cast<float>(i % 3) * 2.f - 2.f, 0});
      bursts[i] = burst;
    }
  });
}
BENCHMARK(BM_Frame_Fireworks10Bursts)->Unit(benchmark::kMillisecond);

void BM_Frame_ColoringCanvas(benchmark::State& state) {
  Plumwick::AppOptions options = Options("Coloring");
  options.selectKind = "full";
  options.selectId = 1;
  Run run(options);
  if (!run.app) return state.SkipWithError("the app did not start");
  Frames(state, run);
}
BENCHMARK(BM_Frame_ColoringCanvas)->Unit(benchmark::kMillisecond);

void BM_Frame_ColorByNumberZoomedIn(benchmark::State& state) {
  Plumwick::AppOptions options = Options("ColorByNumber");
  options.selectKind = "level";
  options.selectLevel = "ladybug";
  Run run(options);
  engine::Object* area = run.app ? engine::Object::FindGlobal("PictureScrollArea") : nullptr;
  auto* scroll = area ? area->GetComponent<Plumwick::PictureColoring::PictureScrollArea>() : nullptr;
  if (!scroll) return state.SkipWithError("the level did not open");
  scroll->ZoomBy(100, {380, 650});
  for (int i = 0; i < 30; ++i) run.app->host().Frame();
  Frames(state, run);
}
BENCHMARK(BM_Frame_ColorByNumberZoomedIn)->Unit(benchmark::kMillisecond);

// The home menu while its decoration plays: stirred now and then, as a child's taps would.
void BM_Frame_HomeMenuDecorated(benchmark::State& state) {
  Run run(Options("New"));
  if (!run.app) return state.SkipWithError("the app did not start");
  Frames(state, run, [](int frame) {
    if (frame % 50 == 0) engine::Engine::Current().Stir();
  });
}
BENCHMARK(BM_Frame_HomeMenuDecorated)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
