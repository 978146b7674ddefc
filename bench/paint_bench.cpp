// The paint pipeline's hot paths on a 2048 x 1536 outline picture: the region fill against
// OpenCV's flood fill and a canvas copy, a marker segment, the fill tool's repaint on every
// pointer move, undo of a marker stroke and the undo memory of strokes, and leaving the paint
// screen: the finished picture, its PNG encode (against libpng's default settings) and the
// atomic write. Compare each figure with BM_CanvasCopy.
#include <algorithm>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Png.h"
#include "paint/ArtworkFile.h"
#include "paint/CompositeMaterial.h"
#include "paint/OutlinePicture.h"
#include "paint/RegionFill.h"
#include "paint/StrokeCover.h"
#include "paint/StrokeMaterial.h"
#include "paint/UndoTiles.h"

#if PLUMWICK_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

using engine::Color32;
using engine::Image;
using engine::Vec2;

constexpr int kWidth = 2048, kHeight = 1536;
constexpr float kTolerance = 100.f;
constexpr Color32 kInk{25, 25, 30, 255}, kPaper{255, 255, 255, 255};

// Ink of a stroke of the given half width at distance d, antialiased like rendered art.
void Ink(Image& image, int x, int y, float d, float half) {
  float cover = std::clamp(half + 0.5f - d, 0.f, 1.f);
  if (cover <= 0.f) return;
  Color32 c = image.GetPixel(x, y);
  auto mix = [cover](uint8_t from, uint8_t to) { return static_cast<uint8_t>(std::lround(from + (to - from) * cover)); };
  image.SetPixel(x, y, {mix(c.r, kInk.r), mix(c.g, kInk.g), mix(c.b, kInk.b), 255});
}

void Ring(Image& image, float cx, float cy, float radius, float half) {
  for (int y = std::max(0, int(cy - radius - 4)); y < std::min(kHeight, int(cy + radius + 4)); ++y)
    for (int x = std::max(0, int(cx - radius - 4)); x < std::min(kWidth, int(cx + radius + 4)); ++x)
      Ink(image, x, y, std::abs(std::hypot(x + 0.5f - cx, y + 0.5f - cy) - radius), half);
}

// An open wavy line: it breaks the background's rows into many spans without closing it.
void Wave(Image& image, float x0, float y0, float length, float amplitude, float half) {
  for (int x = std::max(0, int(x0)); x < std::min(kWidth, int(x0 + length)); ++x) {
    float cy = y0 + amplitude * std::sin((x - x0) * 0.02f);
    for (int y = std::max(0, int(cy - half - 3)); y < std::min(kHeight, int(cy + half + 3)); ++y)
      Ink(image, x, y, std::abs(y + 0.5f - cy), half);
  }
}

// Until the content build provides its picture: a frame, closed shapes making about a fifth
// of the canvas, and open lines in the big background region.
Image SyntheticOutline() {
  Image image(kWidth, kHeight, kPaper);
  std::mt19937 rng(2024);
  std::uniform_real_distribution<float> px(120, kWidth - 120), py(120, kHeight - 120), r(25, 95);
  for (int i = 0; i < 60; ++i) Ring(image, px(rng), py(rng), r(rng), 2.5f);
  for (int i = 0; i < 14; ++i) Wave(image, px(rng) - 100, py(rng), 500, 40, 2.f);
  for (int x = 0; x < kWidth; ++x)
    for (int y : {6, 7, 8, kHeight - 9, kHeight - 8, kHeight - 7}) image.SetPixel(x, y, kInk);
  return image;
}

Image BenchOutline() {
  std::filesystem::path file = std::filesystem::path(PLUMWICK_BENCH_ASSETS) / "bench" / "outline_2048x1536.png";
  std::ifstream in(file, std::ios::binary);
  if (in) {
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Image decoded;
    if (engine::DecodePng(bytes, decoded) && decoded.width() == kWidth && decoded.height() == kHeight)
      return decoded;
  }
  return SyntheticOutline();
}

// The picture, its fill, and presses in its largest region and in one of about 0.5%.
struct Scene {
  Scene() : outline(BenchOutline(), kTolerance), fill(outline) {
    size_t best = 0;
    double smallTarget = outline.pixels().texelCount() / 200.0, smallBest = 1e30;
    for (int gy = 1; gy < 48; ++gy)
      for (int gx = 1; gx < 64; ++gx) {
        Vec2 p{gx * kWidth / 64.f + 0.5f, gy * kHeight / 48.f + 0.5f};
        size_t n = fill.FillMask(p).Count();
        if (n > best) best = n, large = p;
        double distance = n ? std::abs(std::log(n / smallTarget)) : 1e30;
        if (distance < smallBest) smallBest = distance, small = p;
      }
    largeMask = fill.FillMask(large);
  }
  Plumwick::OutlinePicture outline;
  Plumwick::RegionFill fill;
  Vec2 large, small;
  Plumwick::RegionMask largeMask;
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void FillMask(benchmark::State& state, Vec2 press) {
  Scene& scene = TheScene();
  for (auto _ : state) benchmark::DoNotOptimize(&scene.fill.FillMask(press));
  size_t texels = scene.fill.mask().Count();
  state.counters["region_texels"] = static_cast<double>(texels);
  state.counters["region_share"] = static_cast<double>(texels) / (kWidth * kHeight);
}
void BM_FillMask_Large(benchmark::State& state) { FillMask(state, TheScene().large); }
void BM_FillMask_Small(benchmark::State& state) { FillMask(state, TheScene().small); }
BENCHMARK(BM_FillMask_Large)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillMask_Small)->Unit(benchmark::kMicrosecond);

#if PLUMWICK_HAVE_OPENCV
// OpenCV's 4-connected fill, mask only, on the same fillable set and press (its rows run
// top-down). Each run clears only the rectangle the previous fill reported, as a careful
// caller would.
void OpenCVFloodFill(benchmark::State& state, Vec2 press) {
  Scene& scene = TheScene();
  cv::Mat fillable(kHeight, kWidth, CV_8UC1);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      fillable.at<uint8_t>(kHeight - 1 - y, x) = scene.outline.fillable().CheckPixel(x, y) ? 255 : 0;
  cv::Mat mask = cv::Mat::zeros(kHeight + 2, kWidth + 2, CV_8UC1);
  cv::Point seed(static_cast<int>(press.x), kHeight - 1 - static_cast<int>(press.y));
  cv::Rect last(0, 0, kWidth + 2, kHeight + 2);
  int area = 0;
  for (auto _ : state) {
    mask(cv::Rect(last.x, last.y, last.width + 2, last.height + 2) & cv::Rect(0, 0, kWidth + 2, kHeight + 2)).setTo(0);
    area = cv::floodFill(fillable, mask, seed, cv::Scalar(0), &last, cv::Scalar(0), cv::Scalar(0),
                         4 | cv::FLOODFILL_MASK_ONLY | (255 << 8));
    benchmark::DoNotOptimize(mask.data);
  }
  state.counters["region_texels"] = area;
}
void BM_OpenCVFloodFill_Large(benchmark::State& state) { OpenCVFloodFill(state, TheScene().large); }
void BM_OpenCVFloodFill_Small(benchmark::State& state) { OpenCVFloodFill(state, TheScene().small); }
BENCHMARK(BM_OpenCVFloodFill_Large)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCVFloodFill_Small)->Unit(benchmark::kMicrosecond);
#endif

void BM_CanvasCopy(benchmark::State& state) {
  std::vector<Color32> from(static_cast<size_t>(kWidth) * kHeight, kPaper), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(Color32));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(from.size() * sizeof(Color32)));
}
BENCHMARK(BM_CanvasCopy)->Unit(benchmark::kMicrosecond);

// A paint layer starting as the outline picture, the marker in the large region.
struct Canvas {
  explicit Canvas(Scene& scene) : layer(scene.outline.pixels()), cover(layer, material) {
    material.SetTexture("_MaskTex", &scene.largeMask);
    material.SetTexture("_OutlineTex", &scene.outline);
    material.SetColor("_Color", {0.95f, 0.35f, 0.2f, 1});
    material.SetFloat("_PlayMode", static_cast<float>(Plumwick::StrokeKind::Plain));
  }
  Image layer;
  Plumwick::StrokeMaterial material;
  Plumwick::StrokeCover cover;
};

// A canvas whose strokes record undo snapshots.
struct UndoCanvas : Canvas {
  explicit UndoCanvas(Scene& scene) : Canvas(scene), undo(layer) { cover.SetUndo(&undo); }
  // A press of the fill tool on the largest region; the bytes the snapshots then hold.
  size_t FillLargest(Scene& scene) {
    undo.SaveUndo();
    cover.Line(scene.large, scene.large, float(kWidth) * kHeight);
    return undo.SnapshotBytes();
  }
  Plumwick::UndoTiles undo;
};

void BM_MarkerSegment(benchmark::State& state) {
  Scene& scene = TheScene();
  Canvas canvas(scene);
  int turn = 0;
  for (auto _ : state) {
    float angle = (turn++ % 8) * engine::Mathf::PI / 4;
    Vec2 to = scene.large + Vec2{std::cos(angle), std::sin(angle)} * 64.f;
    benchmark::DoNotOptimize(canvas.cover.Line(scene.large, to, 15));
  }
}
BENCHMARK(BM_MarkerSegment)->Unit(benchmark::kMicrosecond);

void BM_FillToolRepaint(benchmark::State& state) {
  Scene& scene = TheScene();
  Canvas canvas(scene);
  for (auto _ : state) benchmark::DoNotOptimize(canvas.cover.Line(scene.large, scene.large, float(kWidth) * kHeight));
  state.counters["region_texels"] = static_cast<double>(scene.largeMask.Count());
}
BENCHMARK(BM_FillToolRepaint)->Unit(benchmark::kMicrosecond);

// A marker stroke of an ordinary size: 12 segments of 30 texels, radius 15, wandering.
void MarkerStroke(Canvas& canvas, Vec2 start, int stroke) {
  Vec2 p = start;
  for (int i = 0; i < 12; ++i) {
    float angle = 0.6f * stroke + 0.35f * i;
    Vec2 next = p + Vec2{std::cos(angle), std::sin(angle)} * 30.f;
    canvas.cover.Line(next, p, 15);
    p = next;
  }
}

void BM_UndoRestore_Marker(benchmark::State& state) {
  Scene& scene = TheScene();
  UndoCanvas canvas(scene);
  Plumwick::UndoTiles& undo = canvas.undo;
  for (int stroke = 0; stroke < Plumwick::UndoTiles::kCapacity; ++stroke) {
    undo.SaveUndo();
    MarkerStroke(canvas, scene.large + Vec2{float(stroke % 5) * 60 - 120, float(stroke / 5) * 80 - 40}, stroke);
  }
  double fullSnapshot = static_cast<double>(kWidth) * kHeight * sizeof(Color32);
  state.counters["ten_strokes_bytes"] = static_cast<double>(undo.SnapshotBytes());
  state.counters["ten_strokes_share_of_full"] = static_cast<double>(undo.SnapshotBytes()) / fullSnapshot;
  undo.Clear();
  int stroke = 0;
  for (auto _ : state) {
    undo.SaveUndo();
    MarkerStroke(canvas, scene.large, stroke++);
    auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(undo.Undo());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_UndoRestore_Marker)->UseManualTime()->Unit(benchmark::kMicrosecond);


// A painting as a child leaves it: most regions filled with palette colours, two in glitter,
// a pattern, and marker scribbles over them.
Image RealisticPainting() {
  Scene& scene = TheScene();
  Image layer = scene.outline.pixels();
  Plumwick::StrokeMaterial material;
  Plumwick::StrokeCover cover(layer, material);
  Plumwick::RegionFill fill(scene.outline);
  Image stripes(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) stripes.SetPixel(x, y, (x + y) % 16 < 8 ? Color32{255, 214, 90, 255} : Color32{120, 200, 255, 255});
  material.SetTexture("_OutlineTex", &scene.outline);
  material.SetTexture("_PatterneTex", &stripes);
  const Color32 palette[] = {{229, 57, 53, 255}, {255, 167, 38, 255}, {255, 241, 118, 255}, {102, 187, 106, 255},
                             {66, 165, 245, 255}, {126, 87, 194, 255}, {240, 98, 146, 255}, {141, 110, 99, 255}};
  int region = 0;
  for (int gy = 1; gy < 12; ++gy)
    for (int gx = 1; gx < 16; ++gx, ++region) {
      Vec2 p{gx * kWidth / 16.f + 0.5f, gy * kHeight / 12.f + 0.5f};
      if (!scene.outline.fillable().CheckPixel(static_cast<int>(p.x), static_cast<int>(p.y))) continue;
      material.SetTexture("_MaskTex", &fill.FillMask(p));
      Plumwick::StrokeKind kind = region % 23 == 5 ? Plumwick::StrokeKind::Glitter
                                  : region % 17 == 3 ? Plumwick::StrokeKind::Pattern
                                                     : Plumwick::StrokeKind::Plain;
      material.SetFloat("_PlayMode", static_cast<float>(kind));
      material.SetColor("_Color", palette[region % 8].ToColor());
      cover.Line(p, p, float(kWidth) * kHeight);
    }
  material.SetTexture("_MaskTex", &scene.largeMask);
  material.SetFloat("_PlayMode", static_cast<float>(Plumwick::StrokeKind::Plain));
  for (int stroke = 0; stroke < 8; ++stroke) {
    material.SetColor("_Color", palette[(stroke * 3) % 8].ToColor());
    Vec2 p = scene.large + Vec2{float(stroke % 4) * 90 - 135, float(stroke / 4) * 120 - 60};
    for (int i = 0; i < 12; ++i) {
      float angle = 0.6f * stroke + 0.35f * i;
      Vec2 next = p + Vec2{std::cos(angle), std::sin(angle)} * 30.f;
      cover.Line(next, p, 15);
      p = next;
    }
  }
  return layer;
}

const Image& ThePainting() {
  static Image painting = RealisticPainting();
  return painting;
}

// Leaving the paint screen: the finished picture, its PNG and the atomic write of the file.
void BM_FinishedPicture(benchmark::State& state) {
  const Image& painting = ThePainting();
  Plumwick::CompositeMaterial material;
  material.SetTexture("_MainTex", &painting);
  material.SetTexture("_OutlineTex", &TheScene().outline);
  Image finished;
  for (auto _ : state) {
    material.Blit(finished);
    benchmark::DoNotOptimize(finished.pixels().data());
  }
}
BENCHMARK(BM_FinishedPicture)->Unit(benchmark::kMillisecond);

void EncodePainting(benchmark::State& state, const engine::PngEncodeOptions& options) {
  const Image& painting = ThePainting();
  size_t bytes = 0;
  for (auto _ : state) {
    std::vector<uint8_t> png = engine::EncodePng(painting, options);
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  const size_t libpngDefault = engine::EncodePng(painting).size();
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.counters["size_vs_libpng_default"] = static_cast<double>(bytes) / static_cast<double>(libpngDefault);
}
// The saved painting's settings (ArtworkFile::kEncoding): compare its time with the next.
void BM_EncodePainting(benchmark::State& state) { EncodePainting(state, Plumwick::ArtworkFile::kEncoding); }
void BM_EncodePainting_LibpngDefault(benchmark::State& state) { EncodePainting(state, {}); }
BENCHMARK(BM_EncodePainting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePainting_LibpngDefault)->Unit(benchmark::kMillisecond);

// Temporary file, flush to the disk, rename over the old file, sync of the folder.
void BM_AtomicWrite(benchmark::State& state) {
  const std::vector<uint8_t> png = engine::EncodePng(ThePainting(), Plumwick::ArtworkFile::kEncoding);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("plumwick-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string file = (folder / "image_full_0.png").string();
  for (auto _ : state) benchmark::DoNotOptimize(engine::Files::WriteAllBytes(file, png));
  std::filesystem::remove_all(folder);
  state.counters["file_bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_AtomicWrite)->Unit(benchmark::kMillisecond);

// The undo memory of one fill-tool stroke over the largest region: at most one full canvas.
void BM_UndoSnapshot_FillStroke(benchmark::State& state) {
  Scene& scene = TheScene();
  UndoCanvas canvas(scene);
  Plumwick::UndoTiles& undo = canvas.undo;
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = canvas.FillLargest(scene);
    undo.Clear();
  }
  const double fullSnapshot = static_cast<double>(kWidth) * kHeight * sizeof(Color32);
  state.counters["snapshot_bytes"] = static_cast<double>(bytes);
  state.counters["snapshot_share_of_full"] = static_cast<double>(bytes) / fullSnapshot;
}
BENCHMARK(BM_UndoSnapshot_FillStroke)->Unit(benchmark::kMillisecond);

// A long session of fills over the largest region: the undo memory it holds at its peak,
// which the budget (or the few steps always kept) bounds however long the session runs.
void BM_UndoMemory_LongFillSession(benchmark::State& state) {
  Scene& scene = TheScene();
  UndoCanvas canvas(scene);
  size_t peak = 0;
  for (auto _ : state) {
    for (int fill = 0; fill < 40; ++fill) peak = std::max(peak, canvas.FillLargest(scene));
  }
  state.counters["peak_undo_bytes"] = static_cast<double>(peak);
  state.counters["undo_steps_kept"] = canvas.undo.UndoCount();
}
BENCHMARK(BM_UndoMemory_LongFillSession)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
