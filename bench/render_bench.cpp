// Headless rendering hot paths: frames of sprites, a color-by-number sized vertex-colour
// mesh, glow lines and particles (with draw calls, triangles and heap allocations per frame
// as counters: a steady frame should allocate nothing), dirty-rectangle uploads, and PNG
// encode/decode of a canvas-sized painting.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {
// Times scene drawing, texture uploads and PNG work without a visible window, and counts heap
// allocations alongside. The scene benchmarks build a World, fill it with objects and hand it to
// RunFrames, which draws two untimed frames and then the timed ones. The replaced operator new
// feeds one global counter, and RunFrames reads it before and after a frame to get that frame's
// share. The upload benchmark drives the device itself, and the PNG benchmarks need no World at
// all.
std::atomic<long> g_allocations{0};
}  // namespace

// Counts every heap allocation of the program. The replacements pair malloc with free,
// which GCC cannot see through once they are inlined into callers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  // Relaxed order is enough because the count guards no other data. Frees are not subtracted, so a
  // buffer released and made again within a frame still shows up.
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for exhausted memory here, so a zero size asks
  // for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace engine;

namespace {

// A 540 x 960 headless screen with a main camera seeing 10 x ~17.8 world units.
struct World {
  World() {
    std::string error;
    window = SdlWindow::Create({.width = 540, .height = 960, .headless = true}, &error);
    if (!window) std::abort();
    Object* eye = Object::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->localPosition = {0, 0, -10};
    camera = eye->AddComponent<Camera>();
    // This is half the visible height: 2 x 8.9 = 17.8 units, and 17.8 x 540 / 960 gives the 10
    // units across.
    camera->orthographicSize = 8.9f;
  }
  RenderDevice& device() { return window->device(); }

  // Declared before window, so the engine exists before the constructor body creates objects, and
  // it is destroyed after the window.
  Engine engine;
  std::unique_ptr<SdlWindow> window;
  Camera* camera;
};

std::shared_ptr<Texture> Pattern(int size, uint8_t seed) {
  auto t = std::make_shared<Texture>(size, size);
  // The colour sums wrap at 256. Alpha starts at 128: x = 3, y = 5 gives 3 ^ 5 = 6 and so 134. At
  // the sizes used here it stays below 255, so the sprites are translucent throughout.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      t->image().SetPixel(x, y, {uint8_t(x * 4 + seed), uint8_t(y * 4), seed, uint8_t(128 + (x ^ y) % 128)});
  return t;
}

// Renders and presents frames; reports per-frame draw calls, triangles and allocations
// (measured after two warm-up frames, once buffers have grown).
void RunFrames(benchmark::State& state, World& w, bool simulate = false) {
  auto frame = [&] {
    if (simulate) {
      // A fixed step of 1/60 s keeps the simulated time per frame independent of how fast the
      // machine draws.
      w.engine.BeginFrame(1 / 60.f);
      w.engine.EndFrame();
    }
    FrameRenderer::RenderFrame(w.device());
    w.device().Present();
  };
  frame();
  frame();
  long allocations = 0, frames = 0;
  for (auto _ : state) {
    // Taken inside the loop, right before the frame, so that allocations made outside frame() are
    // left out.
    long before = g_allocations.load();
    frame();
    allocations += g_allocations.load() - before;
    ++frames;
  }
  // Draw calls and triangles are read once, after the last frame, while allocations are averaged
  // over the timed frames. The max keeps the divisor above zero.
  state.counters["drawCalls"] = w.device().drawCalls;
  state.counters["triangles"] = static_cast<double>(w.device().trianglesDrawn);
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(std::max(1L, frames));
}

void BM_SpriteField(benchmark::State& state) {
  World w;
  const int textures = static_cast<int>(state.range(1));
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (int i = 0; i < textures; ++i) sprites.push_back(Sprite::Create(Pattern(64, uint8_t(i * 30)), {0.5f, 0.5f}, 64));
  for (int i = 0; i < state.range(0); ++i) {
    Object* o = Object::Create("sprite");
    // Ten columns one unit apart, from -4.5 to 4.5. Sprite 499 lands in row 49 at y = -8 + 49 x
    // 0.32 = 7.68, still inside the camera's 8.9.
    o->localPosition = {-4.5f + (i % 10), -8.f + static_cast<float>(i / 10) * 0.32f, 0};
    auto* r = o->AddComponent<SpriteRenderer>();
    // Textures rotate from sprite to sprite, so with 8 of them neighbours in creation order never
    // share one; with 1 they all do.
    r->sprite = sprites[i % textures];
  }
  RunFrames(state, w);
}
BENCHMARK(BM_SpriteField)->Args({500, 1})->Args({500, 8})->Unit(benchmark::kMillisecond);

void BM_VertexColourMesh(benchmark::State& state) {
  World w;
  Object* o = Object::Create("picture_image");
  Mesh& m = o->AddComponent<MeshFilter>()->mesh();
  // 173 x 173 makes 29,929 vertices, and the 172 x 172 cells make 59,168 triangles.
  const int side = 173;  // 173 x 173 grid: ~60000 vertices
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      m.vertices.push_back({-5 + 10.f * x / (side - 1), -5 + 10.f * y / (side - 1), 0});
      m.colors.push_back({uint8_t(x), uint8_t(y), uint8_t(x ^ y), 255});
    }
  for (int y = 0; y + 1 < side; ++y)
    for (int x = 0; x + 1 < side; ++x) {
      int i = y * side + x;
      // Two triangles per cell, wound the same way and sharing the diagonal from i to i + side +
      // 1. Cell 0 gives 0, 1, 174 and 0, 174, 173.
      m.triangles.insert(m.triangles.end(), {i, i + 1, i + side + 1, i, i + side + 1, i + side});
    }
  o->AddComponent<MeshRenderer>();
  RunFrames(state, w);
  state.counters["vertices"] = m.vertexCount();
}
BENCHMARK(BM_VertexColourMesh)->Unit(benchmark::kMillisecond);

void BM_GlowLines(benchmark::State& state) {
  World w;
  for (int l = 0; l < 30; ++l) {
    auto* line = Object::Create("Glow line")->AddComponent<LineRenderer>();
    std::vector<Vec3> points;
    // Points run from x = -4.5 to 4.47 along a sine of height 0.3; the 30 lines start at y = -8
    // and end at 7.95, so they fill the screen.
    for (int i = 0; i < 300; ++i) points.push_back({-4.5f + i * 0.03f, -8 + l * 0.55f + 0.3f * std::sin(i * 0.2f), 0});
    line->SetPositions(points);
    line->startWidth = line->endWidth = 0.1f;
    line->numCornerVertices = static_cast<int>(state.range(0));
    line->numCapVertices = static_cast<int>(state.range(0));
    line->sortingOrder = l;
  }
  RunFrames(state, w);
}
BENCHMARK(BM_GlowLines)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_FireworkBursts(benchmark::State& state) {
  World w;
  auto texture = Pattern(32, 200);
  for (int b = 0; b < 10; ++b) {
    Object* o = Object::Create("burst");
    o->localPosition = {-4.f + b, 0, 0};
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->burstCount = 100;
    // The cycle lasts 0.5 s and particles live 0.5 to 1 s, so particles of one burst can still be
    // alive when the next begins.
    ps->loop = true;
    ps->duration = 0.5f;
    ps->startLifetime = MinMaxCurve(0.5f, 1.f);
    ps->startSize = 0.3f;
    ps->gravityModifier = 0.5f;
    ps->texture = texture;
  }
  RunFrames(state, w, true);
}
BENCHMARK(BM_FireworkBursts)->Unit(benchmark::kMillisecond);

// A paint-layer sized texture: a stroke's dirty rectangle against the whole texture.
void BM_DirtyRectUpload(benchmark::State& state) {
  World w;
  Texture canvas(1080, 1440);
  const int side = static_cast<int>(state.range(0));
  // Drawn once before the loop, so the canvas's first use is not timed.
  Graphics::DrawTexture(w.device(), {0, 0, 540, 720}, &canvas);
  for (auto _ : state) {
    canvas.image().SetPixel(10, 10, {1, 2, 3, 4});
    canvas.Apply({100, 100, side, side});
    Graphics::DrawTexture(w.device(), {0, 0, 540, 720}, &canvas);
    w.device().Present();
  }
}
BENCHMARK(BM_DirtyRectUpload)->Arg(64)->Arg(1440)->Unit(benchmark::kMillisecond);

Image Painting() {
  Image img(1080, 1440, {255, 255, 255, 255});
  // Blocks of 90 x 120 pixels: a diagonal third gets a gradient and the rest stays white. Block
  // (1, 2) is painted, block (1, 1) is not. The divisions keep the channels in a byte, at most 215
  // and 239.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (((x / 90) + (y / 120)) % 3 == 0) img.SetPixel(x, y, {uint8_t(x / 5), 180, uint8_t(y / 6), 255});
  return img;
}

void BM_PngEncodePainting(benchmark::State& state) {
  Image img = Painting();
  PngEncodeOptions options{static_cast<int>(state.range(0)), state.range(1) != 0};
  size_t bytes = 0;
  // The picture and options do not change, so the size kept from the last pass stands for all of
  // them.
  for (auto _ : state) bytes = EncodePng(img, options).size();
  state.counters["KB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_PngEncodePainting)->Args({6, 0})->Args({3, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

void BM_PngDecodePainting(benchmark::State& state) {
  // Encoded once, outside the timing; out is reused from pass to pass.
  std::vector<uint8_t> bytes = EncodePng(Painting());
  Image out;
  for (auto _ : state) benchmark::DoNotOptimize(DecodePng(bytes, out));
}
BENCHMARK(BM_PngDecodePainting)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
