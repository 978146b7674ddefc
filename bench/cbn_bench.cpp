// Color by number's hot paths. On a synthetic level of 5000 regions and 1,000,000 triangles
// (and on our biggest built level): the geometry parse next to a plain copy of the file's
// bytes (goal: at most 4x the copy), and a tap that misses or hits (goal: under 20 us).
// Then 100 level files loaded through the LoadManager with its 4 workers (the files are read
// by the resource loader's thread) next to the same bytes parsed one after the other on one
// thread.
//
// Freed memory is kept by the allocator, as in an app that has loaded levels before, so the
// copy and the parse both write to memory the process already has (otherwise glibc's
// threshold tuning gives the copy warm memory and the parse fresh pages).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchApp.h"
#include "app/App.h"
#include "app/CommandLine.h"
#include "colorbynumber/game/GameEventManager.h"
#include "colorbynumber/game/GameManager.h"
#include "colorbynumber/game/PictureCreator.h"
#include "colorbynumber/game/PictureImage.h"
#include "colorbynumber/levels/LevelFileLoader.h"
#include "colorbynumber/levels/LevelFileWriter.h"
#include "colorbynumber/levels/LevelSaveData.h"
#include "colorbynumber/levels/LoadManager.h"
#include "colorbynumber/library/LibraryScreen.h"
#include "engine/app/AppHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/AppPaths.h"
#include "engine/io/Files.h"
#include "engine/io/ResourceLoader.h"
#include "engine/io/Resources.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

using namespace Plumwick::PictureColoring;

const bool kKeepFreedMemory = [] {
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  return true;
}();

constexpr int kColumns = 100, kRows = 50, kCell = 40, kSquares = 10, kPitch = 4;

// 5000 regions on a grid; each is 10 x 10 squares of 2 x 2 pixels, 4 pixels apart (pixels in
// between are misses inside the region's bounds): 200 triangles per region.
LevelFileData SyntheticLevel() {
  LevelFileData level;
  level.imageWidth = kColumns * kCell;
  level.imageHeight = kRows * kCell;
  for (int c = 0; c < 16; ++c) level.colors.emplace_back(c / 16.f, 0.5f, 1 - c / 16.f, 1.f);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      Region region;
      region.id = static_cast<int32_t>(level.regions.size());
      region.colorIndex = region.id % 16;
      const int x0 = column * kCell, y0 = row * kCell, extent = kSquares * kPitch - 1;
      region.bounds = RegionBounds(x0, y0, x0 + extent - 1, y0 + extent - 1);
      region.numberX = x0 + extent / 2;
      region.numberY = y0 + extent / 2;
      region.numberSize = 1 + region.id % 20;
      std::vector<engine::Vec2> points;
      std::vector<int32_t> triangles;
      for (int sy = 0; sy < kSquares; ++sy) {
        for (int sx = 0; sx < kSquares; ++sx) {
          const float left = float(sx * kPitch), bottom = float(sy * kPitch);
          const auto base = static_cast<int32_t>(points.size());
          points.insert(points.end(), {{left, bottom}, {left + 2, bottom}, {left + 2, bottom + 2}, {left, bottom + 2}});
          triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
      }
      level.AddRegion(region, points, triangles);
      ++level.colorableRegionCount;
    }
  }
  return level;
}

const std::vector<uint8_t>& SyntheticBytes() {
  static const std::vector<uint8_t> bytes = LevelFileWriter::Write(SyntheticLevel());
  return bytes;
}

std::string BuiltLevelsFolder() { return std::string(PLUMWICK_BENCH_ASSETS) + "/levels"; }

// Names of the built level files ("mosaic"), the biggest first.
std::vector<std::string> BuiltLevels() {
  std::vector<std::pair<uintmax_t, std::string>> bySize;
  for (const auto& name : engine::Files::List(BuiltLevelsFolder(), "*_bytes"))
    bySize.emplace_back(std::filesystem::file_size(BuiltLevelsFolder() + "/" + name), name.substr(0, name.size() - 6));
  std::sort(bySize.rbegin(), bySize.rend());
  std::vector<std::string> names;
  for (auto& [size, name] : bySize) names.push_back(name);
  return names;
}

const std::vector<uint8_t>& BiggestBytes() {
  static const std::vector<uint8_t> bytes = [] {
    const auto names = BuiltLevels();
    if (names.empty()) return std::vector<uint8_t>();
    return engine::Files::ReadAllBytes(BuiltLevelsFolder() + "/" + names.front() + "_bytes").value_or(std::vector<uint8_t>());
  }();
  return bytes;
}

void ParseLevel(benchmark::State& state, const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return state.SkipWithError("no level file");
  for (auto _ : state) {
    state.PauseTiming();
    auto worker = std::make_shared<LevelFileLoader::LoadWorker>(bytes);
    state.ResumeTiming();
    worker->Run();
    benchmark::DoNotOptimize(worker->data);
    state.PauseTiming();
    if (!worker->data) state.SkipWithError(worker->error.c_str());
    worker.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void CopyLevelBytes(benchmark::State& state, const std::vector<uint8_t>& bytes) {
  for (auto _ : state) {
    std::vector<uint8_t> copy(bytes);
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void BM_ParseLevel_Synthetic(benchmark::State& state) { ParseLevel(state, SyntheticBytes()); }
void BM_CopyLevelBytes_Synthetic(benchmark::State& state) { CopyLevelBytes(state, SyntheticBytes()); }
void BM_ParseLevel_Biggest(benchmark::State& state) { ParseLevel(state, BiggestBytes()); }
void BM_CopyLevelBytes_Biggest(benchmark::State& state) { CopyLevelBytes(state, BiggestBytes()); }
BENCHMARK(BM_ParseLevel_Synthetic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyLevelBytes_Synthetic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ParseLevel_Biggest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyLevelBytes_Biggest)->Unit(benchmark::kMillisecond)->UseRealTime();

// A color-by-number scene with one level open on the game screen.
class GameScene {
 public:
  explicit GameScene(std::shared_ptr<LevelFileData> geometry) : loader(engine) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Object::Create("GameEventManager")->AddComponent<GameEventManager>();
    engine::Object::Create("LoadManager")->AddComponent<LoadManager>();
    game = engine::Object::Create("GameManager")->AddComponent<GameManager>();
    level = std::make_shared<LevelData>();
    level->levelFile = {"levels/bench.txt", "bench\nlevels/bench"};
    level->SetLevelFileData(std::move(geometry));
    game->StartLevel(level);
    engine.BeginFrame(0.02f);
    engine.EndFrame();
  }
  engine::Engine engine;
  engine::ResourceLoader loader;
  GameManager* game = nullptr;
  LevelDataPtr level;
};

void BM_TapMiss_Synthetic(benchmark::State& state) {
  GameScene scene(std::make_shared<LevelFileData>(SyntheticLevel()));
  // A gap between two squares of the last region: inside its bounds, outside every triangle.
  const int x = (kColumns - 1) * kCell + 3 * kPitch + 3, y = (kRows - 1) * kCell + 1;
  bool completed = false, hint = false, coins = false;
  for (auto _ : state) {
    const bool colored = scene.game->TryColorRegion(x, y, 0, completed, hint, coins);
    benchmark::DoNotOptimize(colored);
    if (colored) state.SkipWithError("the miss coloured a region");
  }
}
BENCHMARK(BM_TapMiss_Synthetic)->Unit(benchmark::kMicrosecond);

void BM_TapHit_Synthetic(benchmark::State& state) {
  GameScene scene(std::make_shared<LevelFileData>(SyntheticLevel()));
  const auto& regions = scene.level->LevelFileData()->regions;
  bool completed = false, hint = false, coins = false;
  scene.game->TryColorRegion(regions[0].numberX - 1, regions[0].numberY - 1, 0, completed, hint, coins);
  size_t next = 1;
  for (auto _ : state) {
    if (next == regions.size()) {
      state.PauseTiming();
      scene.level->LevelSaveData()->coloredRegions.Clear();
      scene.level->LevelSaveData()->coloredRegions.Add(0);
      next = 1;
      state.ResumeTiming();
    }
    // The last square of the region's top row, far from its first triangles.
    const Region& region = regions[next++];
    const int x = region.bounds.minX + (kSquares - 1) * kPitch + 1, y = region.bounds.minY + (kSquares - 1) * kPitch + 1;
    const bool colored = scene.game->TryColorRegion(x, y, region.colorIndex, completed, hint, coins);
    benchmark::DoNotOptimize(colored);
    if (!colored) state.SkipWithError("the hit coloured nothing");
  }
}
BENCHMARK(BM_TapHit_Synthetic)->Unit(benchmark::kMicrosecond);

void BM_TapMiss_Biggest(benchmark::State& state) {
  auto worker = std::make_shared<LevelFileLoader::LoadWorker>(BiggestBytes());
  worker->Run();
  if (!worker->data) return state.SkipWithError("no level file");
  GameScene scene(worker->data);
  bool completed = false, hint = false, coins = false;
  for (auto _ : state) benchmark::DoNotOptimize(scene.game->TryColorRegion(-5, -5, 0, completed, hint, coins));
}
BENCHMARK(BM_TapMiss_Biggest)->Unit(benchmark::kMicrosecond);

// 100 levels over the built level files (each file several times, every level its own id).
std::vector<LevelDataPtr> HundredLevels() {
  const auto names = BuiltLevels();
  std::vector<LevelDataPtr> levels;
  for (int i = 0; i < 100 && !names.empty(); ++i) {
    auto level = std::make_shared<LevelData>();
    const std::string& name = names[i % names.size()];
    level->levelFile = {"levels/" + name + ".txt", "queue_" + std::to_string(i) + "\nlevels/" + name};
    levels.push_back(std::move(level));
  }
  return levels;
}

void BM_LoadQueue_100(benchmark::State& state) {
  engine::AppPaths::SetAssetsFolder(PLUMWICK_BENCH_ASSETS);
  engine::Log::SetLevel(engine::LogLevel::Error);
  engine::Engine engine;
  engine::ResourceLoader loader(engine);
  auto* loads = engine::Object::Create("LoadManager")->AddComponent<LoadManager>();
  loads->maxLoadedLevels = 0;
  const auto levels = HundredLevels();
  if (levels.empty()) return state.SkipWithError("no level files");
  size_t failed = 0;
  for (auto _ : state) {
    size_t done = 0;
    for (const auto& level : levels)
      loads->LoadLevel(level, [&](const LevelDataPtr&, bool success) { ++done; failed += !success; });
    while (done < levels.size()) {
      engine.BeginFrame(0.f);
      engine.EndFrame();
    }
    state.PauseTiming();
    for (const auto& level : levels) level->SetLevelFileData(nullptr);
    state.ResumeTiming();
  }
  if (failed) state.SkipWithError("a level failed to load");
  state.counters["levels"] = static_cast<double>(levels.size());
}
BENCHMARK(BM_LoadQueue_100)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ParseSequential_100(benchmark::State& state) {
  engine::AppPaths::SetAssetsFolder(PLUMWICK_BENCH_ASSETS);
  std::vector<std::vector<uint8_t>> files;
  for (const auto& level : HundredLevels())
    files.push_back(engine::Resources::LoadBytes(level->ResourcesPath() + "_bytes").value_or(std::vector<uint8_t>()));
  if (files.empty()) return state.SkipWithError("no level files");
  std::vector<std::shared_ptr<LevelFileData>> parsed(files.size());
  for (auto _ : state) {
    for (size_t i = 0; i < files.size(); ++i) {
      auto worker = std::make_shared<LevelFileLoader::LoadWorker>(files[i]);
      worker->Run();
      if (!worker->data) state.SkipWithError("a level failed to parse");
      parsed[i] = worker->data;
    }
    state.PauseTiming();
    for (auto& data : parsed) data.reset();
    state.ResumeTiming();
  }
  state.counters["levels"] = static_cast<double>(files.size());
}
BENCHMARK(BM_ParseSequential_100)->Unit(benchmark::kMillisecond)->UseRealTime();

// The game picture as a frame draws it: every enabled mesh made (when changed) and placed in
// the canvas. A full rebuild of all meshes, one tapped region, and a change of the selected
// colour (goals: a region at most 0.05x and a colour at most 0.2x the full rebuild).
class PictureScene {
 public:
  explicit PictureScene(std::shared_ptr<LevelFileData> geometry) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Object* canvas = engine::Object::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::Object* object = engine::Object::Create("picture_creator", canvas);
    object->AddComponent<engine::ui::RectTransform>()->SetSizeDelta(
        {static_cast<float>(geometry->imageWidth), static_cast<float>(geometry->imageHeight)});
    creator = object->AddComponent<PictureCreator>();
    level = std::make_shared<LevelData>();
    level->SetLevelFileData(std::move(geometry));
    creator->Setup(level, std::make_shared<engine::Texture>(engine::Image(64, 64)));
    creator->SetSelectedColor(0);
    Draw();
  }
  void Draw() {
    for (const auto& image : creator->pictureImages)
      if (image->enabled()) benchmark::DoNotOptimize(image->WorldMesh(engine::Affine2{}, {255, 255, 255, 255}).vertices.data());
  }
  engine::Engine engine;
  PictureCreator* creator = nullptr;
  LevelDataPtr level;
};

std::shared_ptr<LevelFileData> BiggestLevel() {
  auto worker = std::make_shared<LevelFileLoader::LoadWorker>(BiggestBytes());
  worker->Run();
  return worker->data;
}

void PictureRebuildAll(benchmark::State& state, std::shared_ptr<LevelFileData> geometry) {
  if (!geometry) return state.SkipWithError("no level");
  PictureScene scene(std::move(geometry));
  for (auto _ : state) {
    scene.creator->SetAllDirty();
    scene.Draw();
  }
}

void PictureColorRegion(benchmark::State& state, std::shared_ptr<LevelFileData> geometry) {
  if (!geometry) return state.SkipWithError("no level");
  const auto count = static_cast<int32_t>(geometry->regions.size());
  PictureScene scene(std::move(geometry));
  auto& colored = scene.level->LevelSaveData()->coloredRegions;
  int32_t next = 0;
  for (auto _ : state) {
    if (next == count) {
      state.PauseTiming();
      colored.Clear();
      scene.creator->SetAllDirty();
      scene.Draw();
      next = 0;
      state.ResumeTiming();
    }
    colored.Add(next);
    scene.creator->RegionColored(next++);
    scene.Draw();
  }
}

void PictureSelectColor(benchmark::State& state, std::shared_ptr<LevelFileData> geometry) {
  if (!geometry) return state.SkipWithError("no level");
  const auto colours = static_cast<int32_t>(geometry->colors.size());
  PictureScene scene(std::move(geometry));
  int32_t next = 1;
  for (auto _ : state) {
    scene.creator->SetSelectedColor(next);
    next = (next + 1) % colours;
    scene.Draw();
  }
}

void BM_PictureRebuildAll_Synthetic(benchmark::State& state) { PictureRebuildAll(state, std::make_shared<LevelFileData>(SyntheticLevel())); }
void BM_PictureColorRegion_Synthetic(benchmark::State& state) { PictureColorRegion(state, std::make_shared<LevelFileData>(SyntheticLevel())); }
void BM_PictureSelectColor_Synthetic(benchmark::State& state) { PictureSelectColor(state, std::make_shared<LevelFileData>(SyntheticLevel())); }
void BM_PictureRebuildAll_Biggest(benchmark::State& state) { PictureRebuildAll(state, BiggestLevel()); }
void BM_PictureColorRegion_Biggest(benchmark::State& state) { PictureColorRegion(state, BiggestLevel()); }
void BM_PictureSelectColor_Biggest(benchmark::State& state) { PictureSelectColor(state, BiggestLevel()); }
BENCHMARK(BM_PictureRebuildAll_Synthetic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureColorRegion_Synthetic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureSelectColor_Synthetic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureRebuildAll_Biggest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureColorRegion_Biggest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureSelectColor_Biggest)->Unit(benchmark::kMillisecond);

// The library grid of the real scene at 720 x 1280, scrolled from top to bottom and back at
// 60 canvas units a frame, each frame stepped and drawn. Swept twice; the figures are those
// of the second sweep (thumbnails have arrived, or come again from the loading queue when
// the catalog holds more levels than are kept); then a fling to the bottom. Counters: items
// created and the most in use next to the cells in view plus two rows, loads cancelled in
// the sweep and in the fling, the longest and the mean frame, and the peak resident memory. "Plain" shows 500 cells of one and the same level, whose
// thumbnail is drawn once: the same screen with a plain image in every cell.
long PeakResidentKb() {
  const auto status = engine::Files::ReadAllText("/proc/self/status").value_or("");
  const size_t at = status.find("VmHWM:");
  return at == std::string::npos ? 0 : std::strtol(status.c_str() + at + 6, nullptr, 10);
}

void LibraryScroll(benchmark::State& state, int levelCount, bool sameLevel) {
  engine::Log::SetLevel(engine::LogLevel::Error);
  char folder[] = "/tmp/plumwick_bench_XXXXXX";
  if (!mkdtemp(folder)) return state.SkipWithError("no temporary folder");
  const std::filesystem::path data(folder);
  Plumwick::AppOptions options = BenchAppOptions("ColorByNumber", data.string());
  std::string error;
  auto app = Plumwick::App::Start(options, error);
  if (!app) return state.SkipWithError(error.c_str());
  auto frame = [&] {
    app->host().Frame();
    engine::FrameRenderer::RenderFrame(app->host().device());
  };
  for (int i = 0; i < 60; ++i) frame();
  auto* library = engine::Object::FindObjectOfType<LibraryScreen>();
  auto* loads = LoadManager::Instance();
  if (!library || !library->Grid() || !loads) return state.SkipWithError("no library");
  std::vector<LevelDataPtr> levels = GameManager::Instance()->AllLevels();
  if (levelCount > 0) {
    std::vector<LevelDataPtr> catalog;
    for (int i = 0; i < levelCount; ++i) {
      const LevelDataPtr& real = levels[static_cast<size_t>(i) % levels.size()];
      auto level = std::make_shared<LevelData>();
      const std::string id = sameLevel ? std::string("plain") : "level" + std::to_string(i);
      level->levelFile = {"levels/" + id + ".txt", id + "\n" + real->ResourcesPath()};
      catalog.push_back(level);
    }
    levels = std::move(catalog);
    library->Grid()->UpdateDataObjects(levels);
  }
  auto* grid = library->Grid();
  engine::ui::ScrollRect* scroll = library->levelListScrollRect.get();
  const float bottom = std::max(0.f, scroll->content->rect().height - scroll->viewport->rect().height);
  auto settle = [&] {
    for (int i = 0; i < 2000 && loads->ActiveLoadingOperationCount() + loads->QueuedLoadingOperationCount() > 0; ++i) {
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  int mostInUse = 0;
  double longest = 0, total = 0;
  int frames = 0;
  auto sweep = [&](bool measure) {
    std::vector<float> stops;
    for (float y = 0; y < bottom; y += 60) stops.push_back(y);
    for (float y = bottom; y > 0; y -= 60) stops.push_back(y);
    stops.push_back(0);
    for (float y : stops) {
      const auto start = std::chrono::steady_clock::now();
      scroll->content->SetAnchoredPosition({scroll->content->anchoredPosition().x, y});
      grid->OnListScrolled();
      frame();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      mostInUse = std::max(mostInUse, grid->ItemsInUse());
      if (!measure) continue;
      longest = std::max(longest, ms);
      total += ms;
      ++frames;
    }
  };
  settle();
  sweep(false);
  settle();
  const size_t cancelledBefore = loads->CancelledLoadCount();
  for (auto _ : state) sweep(true);
  const size_t cancelledSlow = loads->CancelledLoadCount() - cancelledBefore;
  // A fling: 1500 canvas units a frame down and back, loads still pending as cells leave.
  for (float y = 0; y < bottom; y += 1500) {
    scroll->content->SetAnchoredPosition({scroll->content->anchoredPosition().x, y});
    grid->OnListScrolled();
    frame();
    mostInUse = std::max(mostInUse, grid->ItemsInUse());
  }
  state.counters["fling_cancelled_loads"] = static_cast<double>(loads->CancelledLoadCount() - cancelledBefore - cancelledSlow);
  auto* gridLayout = scroll->content->gameObject()->GetComponent<engine::ui::GridLayoutGroup>();
  const float row = gridLayout->cellSize.y + gridLayout->spacing.y;
  const int inViewPlusTwoRows = (static_cast<int>(std::ceil(scroll->viewport->rect().height / row)) + 1 + 2) * gridLayout->constraintCount;
  state.counters["levels"] = static_cast<double>(levels.size());
  state.counters["items_created"] = static_cast<double>(grid->CreatedItemCount());
  state.counters["most_items_in_use"] = mostInUse;
  state.counters["in_view_plus_two_rows"] = inViewPlusTwoRows;
  state.counters["cancelled_loads"] = static_cast<double>(cancelledSlow);
  state.counters["longest_frame_ms"] = longest;
  state.counters["mean_frame_ms"] = frames ? total / frames : 0;
  state.counters["peak_rss_mb"] = static_cast<double>(PeakResidentKb()) / 1024;
  state.counters["within_limit"] = static_cast<int>(grid->CreatedItemCount()) <= inViewPlusTwoRows;
  app.reset();
  std::filesystem::remove_all(data);
}

void BM_LibraryScroll_All(benchmark::State& state) { LibraryScroll(state, 0, false); }
void BM_LibraryScroll_Synthetic500(benchmark::State& state) { LibraryScroll(state, 500, false); }
void BM_LibraryScroll_Plain500(benchmark::State& state) { LibraryScroll(state, 500, true); }
BENCHMARK(BM_LibraryScroll_All)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LibraryScroll_Synthetic500)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LibraryScroll_Plain500)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
