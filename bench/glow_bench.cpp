// The glow and fireworks hot paths: smoothing a growing stroke (one point onto 2000, against
// smoothing the whole stroke), a "Neon" frame empty and with 300 finished strokes of 100
// points, and a "FireWorks" frame empty and with 10 bursts in flight; frames on a 1080 x 1920
// headless canvas through the whole app.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchApp.h"
#include "GlowStrokes.h"
#include "app/App.h"
#include "app/CommandLine.h"
#include "common/BezierPath.h"
#include "engine/app/AppHost.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/FrameRenderer.h"
#include "fireworks/FireworksManager.h"
#include "glow/GlowLayer.h"
#include "glow/GlowLine.h"
#include "glow/LineCreator.h"

using engine::Vec3;

namespace {


std::vector<Vec3> Wave(int count) {
  std::vector<Vec3> points;
  for (int i = 0; i < count; ++i) points.push_back(WavePoint(i));
  return points;
}

constexpr float kScale = 0.3f;

void BM_BezierAppend_2000(benchmark::State& state) {
  std::vector<Vec3> points = Wave(2000);
  Plumwick::BezierPath path;
  path.Extend(points, kScale);
  for (auto _ : state) {
    points.push_back(WavePoint(static_cast<int>(points.size())));
    path.Extend(points, kScale);
    benchmark::DoNotOptimize(path.drawingPoints().data());
    if (points.size() >= 2400) {
      state.PauseTiming();
      points.resize(2000);
      path.Extend(points, kScale);
      state.ResumeTiming();
    }
  }
  state.counters["drawing_points"] = static_cast<double>(path.drawingPoints().size());
}
BENCHMARK(BM_BezierAppend_2000)->Unit(benchmark::kMicrosecond);

void BM_BezierWhole_2000(benchmark::State& state) {
  const std::vector<Vec3> points = Wave(2000);
  for (auto _ : state) {
    Plumwick::BezierPath path;
    path.Interpolate(points, kScale);
    benchmark::DoNotOptimize(path.GetDrawingPoints2().data());
  }
}
BENCHMARK(BM_BezierWhole_2000)->Unit(benchmark::kMicrosecond);

// The app headless at 1080 x 1920 on a scene, stepping 1/60 s frames.
struct Run {
  explicit Run(const std::string& scene) {
    dataDir = std::filesystem::temp_directory_path() / ("plumwick-glow-bench-" + std::to_string(::getpid()));
    Plumwick::AppOptions o = BenchAppOptions(scene, dataDir.string());
    o.width = 1080;
    o.height = 1920;
    o.freshData = true;
    o.fixedDt = 1 / 60.f;
    o.seed = 1;
    std::string error;
    app = Plumwick::App::Start(o, error);
    if (!app) return;
    for (int i = 0; i < 60; ++i) app->host().Frame();  // the curtain opens
  }
  ~Run() {
    app.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }
  // A headless run at a fixed step draws nothing until read: each frame is drawn here.
  void Frame() {
    app->host().Frame();
    engine::FrameRenderer::RenderFrame(app->host().device());
  }
  void Frames(benchmark::State& state) {
    for (auto _ : state) Frame();
  }
  std::filesystem::path dataDir;
  std::unique_ptr<Plumwick::App> app;
};

void BM_GlowFrame_Empty(benchmark::State& state) {
  Run run("Neon");
  if (!run.app) return state.SkipWithError("the app did not start");
  run.Frames(state);
}
BENCHMARK(BM_GlowFrame_Empty)->Unit(benchmark::kMillisecond);

// Strokes made as a finger makes them (points through UpdateLine) and finished into the layer.
void BM_GlowFrame_300Strokes(benchmark::State& state) {
  Run run("Neon");
  if (!run.app) return state.SkipWithError("the app did not start");
  Plumwick::LineCreator* creator = Plumwick::LineCreator::instance.get();
  DrawGlowStrokes(*creator, 300, kScale);
  run.Frames(state);
}
BENCHMARK(BM_GlowFrame_300Strokes)->Unit(benchmark::kMillisecond);

void BM_FireworksFrame_Empty(benchmark::State& state) {
  Run run("FireWorks");
  if (!run.app) return state.SkipWithError("the app did not start");
  run.Frames(state);
}
BENCHMARK(BM_FireworksFrame_Empty)->Unit(benchmark::kMillisecond);

// Ten bursts of every kind in flight; each is renewed when it has faded.
void BM_FireworksFrame_10Bursts(benchmark::State& state) {
  Run run("FireWorks");
  if (!run.app) return state.SkipWithError("the app did not start");
  Plumwick::FireworksManager* manager = Plumwick::FireworksManager::instance.get();
  std::vector<engine::Ref<engine::Object>> bursts(10);
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 60 == 0) {
      state.PauseTiming();
      for (size_t i = 0; i < bursts.size(); ++i) {
        if (bursts[i]) engine::Object::Destroy(bursts[i].get());
        engine::Object* burst = engine::Object::Instantiate(manager->Fire[i % manager->Fire.size()], manager->gameObject());
        burst->SetPosition({-3.5f + 0.8f * static_cast<float>(i), static_cast<float>(i % 3) * 2.f - 2.f, 0});
        bursts[i] = burst;
      }
      state.ResumeTiming();
    }
    run.Frame();
  }
}
BENCHMARK(BM_FireworksFrame_10Bursts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
