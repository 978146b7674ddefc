// One frame of a busy UI at the 1080 x 1920 reference, headless (SDL's software renderer):
// 500 images (300 on a page, 200 in the entries of a scroll view), 50 texts, the scroll view
// clipped by its viewport. Reports the time per frame, and per draw call through the render
// device's counters.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlFontRasterizer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontRasterizer.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace {

using namespace engine;

// The constructor builds the whole scene and leaves window and content null when no window can be
// made, so callers test window before they use anything else. The engine is declared first and so
// is destroyed last, after the window.
struct BusyUi {
  Engine engine;
  std::unique_ptr<SdlWindow> window;
  ui::RectTransform* content = nullptr;

  BusyUi() {
    WindowOptions options;
    options.headless = true;
    options.width = 1080;
    options.height = 1920;
    std::string error;
    window = SdlWindow::Create(options, &error);
    if (!window) return;
    ui::FontRasterizer::SetCurrent(CreateSdlFontRasterizer());  // what the app installs
    // One sprite sheet for the page and the entries, as an atlas would give.
    Image sheet(64, 64, {255, 255, 255, 255});
    // The left half of the sheet stays white and the right half turns yellow: tile is cut from the
    // white part and badge from the yellow. Both share one texture, so going from one to the other
    // is no texture change.
    for (int y = 0; y < 64; ++y)
      for (int x = 32; x < 64; ++x) sheet.SetPixel(x, y, {255, 200, 60, 255});
    auto texture = std::make_shared<Texture>(sheet);
    auto tile = std::make_shared<Sprite>(texture, Rect{0, 0, 32, 64});
    auto badge = std::make_shared<Sprite>(texture, Rect{32, 0, 32, 32});

    Object::Create("EventSystem")->AddComponent<ui::EventSystem>();
    Object* canvas = Object::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::CanvasScaler>();
    BuildPage(canvas, tile);
    BuildList(canvas, tile, badge);
    // One untimed frame, so the work of the first frame falls outside the measured loops.
    Frame(0);
  }

  // Makes a child with its own RectTransform and returns it, so that callers can add components
  // through gameObject().
  static ui::RectTransform* Place(Object* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 size,
                                 Vec2 position) {
    auto* rt = Object::Create(name, parent)->AddComponent<ui::RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
  }

  void BuildPage(Object* canvas, const std::shared_ptr<Sprite>& tile) {
    for (int i = 0; i < 300; ++i) {
      // Twenty columns and, by integer division, fifteen rows: i = 45 is column 5, row 2, at {290,
      // 1380}. The 52 x 40 step leaves 4 units between tiles of 48 x 36.
      const Vec2 at{30.f + (i % 20) * 52, 1300.f + (i / 20) * 40};
      auto* rt = Place(canvas, "Deco " + std::to_string(i), {0, 0}, {0, 0}, {48, 36}, at);
      auto* image = rt->gameObject()->AddComponent<ui::Image>();
      image->SetSprite(tile);
      // The step of 97 gives every tile its own value; overflow of the low byte carries into the
      // next, so i = 1 gives 0x40a160.
      image->SetColor(Color::FromHex(0x40a0ff + i * 97));
    }
    for (int i = 0; i < 25; ++i) {
      // Two columns centred on x 270 and 810. Rows are 24 apart but the boxes are 60 high, so
      // neighbouring boxes overlap.
      auto* rt = Place(canvas, "Label " + std::to_string(i), {0, 0}, {0, 0}, {500, 60}, {270.f + (i % 2) * 540, 1000.f + (i / 2) * 24});
      rt->gameObject()->AddComponent<ui::Text>()->SetText("Label number " + std::to_string(i));
    }
  }

  void BuildList(Object* canvas, const std::shared_ptr<Sprite>& tile, const std::shared_ptr<Sprite>& badge) {
    auto* view = Place(canvas, "ScrollRectImage", {0, 0}, {1, 0}, {0, 900}, {0, 500});
    view->gameObject()->AddComponent<ui::Image>()->SetColor({0.9f, 0.95f, 1, 1});
    view->gameObject()->AddComponent<ui::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
    // Anchored to the top edge of the view with the pivot at its own top, so the list grows
    // downwards and a larger y scrolls it up.
    content = Place(view->gameObject(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0});
    content->SetPivot({0.5f, 1});
    auto* grid = content->gameObject()->AddComponent<ui::GridLayoutGroup>();
    // Four cells and three gaps take 4 * 240 + 3 * 20 = 1020 of the 1080 width. The 100 entries
    // make 25 rows, 25 * 240 + 24 * 20 = 6480 high, well beyond the 900 of the view.
    grid->cellSize = {240, 240};
    grid->spacing = {20, 20};
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    content->gameObject()->AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    scroll->viewport = view;
    scroll->horizontal = false;
    for (int i = 0; i < 100; ++i) {
      Object* entry = Object::Create("Image " + std::to_string(i), content->gameObject());
      // No size or position is set here, because the grid above lays the entry out in its cell.
      entry->AddComponent<ui::RectTransform>();
      auto* frame = entry->AddComponent<ui::Image>();
      frame->SetSprite(tile);
      auto* lock = Place(entry, "Lock", {1, 1}, {1, 1}, {60, 60}, {-40, -40});
      lock->gameObject()->AddComponent<ui::Image>()->SetSprite(badge);
      // Every fourth entry has a name, 25 in all, which with the 25 page labels makes the 50
      // texts.
      if (i % 4 == 0) {
        auto* label = Place(entry, "Name", {0, 0}, {1, 0}, {0, 50}, {0, 30});
        label->gameObject()->AddComponent<ui::Text>()->SetText("Picture " + std::to_string(i));
      }
    }
  }

  // Needs a window. The scroll position is set before BeginFrame so that this very frame shows it,
  // and drawing must stay between BeginFrame and EndFrame.
  void Frame(float scrollY) {
    if (content) content->SetAnchoredPositionY(scrollY);
    engine.BeginFrame(1 / 60.f);
    FrameRenderer::RenderFrame(window->device());
    engine.EndFrame();
  }
};

// Takes the geometry and only counts it: the toolkit's own share of a frame (walk, mesh
// caches, batching), without rasterising.
class CountingDevice final : public RenderDevice {
 public:
  Vec2Int screenSize() const override { return {1080, 1920}; }
  void SetTarget(Texture*) override {}
  Texture* target() const override { return nullptr; }
  Vec2Int targetSize() const override { return screenSize(); }
  void Clear(Color) override {}
  void ApplyClip(const RectInt*) override { Break(); }
  // Consecutive geometry with one texture counts as a single batch: textures A, A, B after a fresh
  // start give 2. The blend mode is not looked at.
  void DrawGeometry(Texture* texture, std::span<const Vertex>, std::span<const int> indices, BlendMode) override {
    if (texture != last_) Break();
    last_ = texture;
    // Three indices make a triangle, so a quad of 6 indices adds 2.
    trianglesDrawn += static_cast<long>(indices.size() / 3);
  }
  Image ReadPixels(RectInt) override { return {}; }
  void Present() override {}
  void Release(Texture&) override {}

 private:
  void Break() {
    ++drawCalls;
    last_ = nullptr;
  }
  Texture* last_ = nullptr;
};

// Calls the UI renderer directly, without the engine's frame or the window's device, so neither is
// part of the time.
void BM_BusyUiToolkitOnly(benchmark::State& state) {
  BusyUi ui;
  if (!ui.window) {
    state.SkipWithError("no headless renderer");
    return;
  }
  CountingDevice device;
  float y = 0;
  for (auto _ : state) {
    // Runs 7, 14 and so on up to 2002, then starts again at 0, which keeps the view inside the
    // long list.
    y = y > 2000 ? 0 : y + 7;
    ui.content->SetAnchoredPositionY(y);
    // Reset for each frame, so the counters reported after the loop are those of the last frame,
    // not an average.
    device.drawCalls = 0;
    device.trianglesDrawn = 0;
    ui::UiRenderer::RenderOverlay(device);
  }
  state.counters["batches/frame"] = device.drawCalls;
  state.counters["triangles/frame"] = static_cast<double>(device.trianglesDrawn);
}
BENCHMARK(BM_BusyUiToolkitOnly)->Unit(benchmark::kMicrosecond);

// Shared body of the two whole-frame benchmarks. Without scrolling y stays 0 and every frame shows
// the same picture.
void Run(benchmark::State& state, bool scrolling) {
  BusyUi ui;
  if (!ui.window) {
    // SkipWithError does not leave the function, so the return is needed to keep the null window
    // from being used.
    state.SkipWithError("no headless renderer");
    return;
  }
  long draws = 0, frames = 0;
  float y = 0;
  for (auto _ : state) {
    if (scrolling) y = y > 2000 ? 0 : y + 7;
    ui.Frame(y);
    // Read straight after the frame; the average below relies on the device's counter covering
    // that frame alone.
    draws += ui.window->device().drawCalls;
    ++frames;
  }
  state.counters["draws/frame"] = static_cast<double>(draws) / static_cast<double>(frames);
  // A rate divides the draws by the measured seconds and the inversion turns that into seconds per
  // draw: 200 draws in 0.1 s give 0.0005 s.
  state.counters["time/draw"] = benchmark::Counter(static_cast<double>(draws), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// BENCHMARK registers functions that take only the state, so these wrappers supply the scrolling
// flag.
void BM_BusyUiFrame_Static(benchmark::State& state) { Run(state, false); }
void BM_BusyUiFrame_Scrolling(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_BusyUiFrame_Static)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyUiFrame_Scrolling)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
