#pragma once
// The "Coloring" scene through the app harness, as a child uses it: the canvas on a chosen
// picture, taps and drags at texel positions, and the paint layer read back.
//
// Two ways in: Catalog() opens a catalog picture the way the command line does
// (--select kind:id), Boxes() opens a picture drawn here, whose regions are known exactly
// (saved, when a kind "full" or "empty" is given, as that catalog's picture id):
//
//   +-----------------------------+   background: everything outside the box (holds (1, 1))
//   |        +--------+--------+  |   left, right: the two halves of the box, split by a
//   |        |  left  | right  |  |   vertical line; lines are kLine, kLineWidth texels
//   |        +--------+--------+  |   (of the 1024 picture) wide
//   +-----------------------------+
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/SetDisablePanel.h"
#include "engine/app/ObjectScreenRect.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "paint/DrawManager.h"
#include "support/AppHarness.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace painttest {

inline constexpr engine::Color32 kLineColour{30, 24, 40, 255};

class ColoringApp {
 public:
  // Picture fractions of the box of Boxes() (of the picture's width and height).
  static constexpr float kBoxLeft = 0.25f, kBoxRight = 0.75f, kBoxBottom = 0.35f, kBoxTop = 0.65f;

  static std::unique_ptr<ColoringApp> Catalog(const std::string& kind, int id, const std::string& dataDir = "",
                                              int width = 540, int height = 960);
  static std::unique_ptr<ColoringApp> Boxes(const std::string& dataDir = "", int width = 540, int height = 960,
                                            const std::string& kind = "", int id = 0);
  // The same picture opened again in the running app (a new scene, as when the child comes
  // back to it), waiting until the canvas is ready.
  void Reopen();
  static engine::Image BoxesPicture();

  testsupport::AppHarness& app() { return *app_; }
  Plumwick::DrawManager& draw();
  int W() { return draw().canvas.TextureDimensions.x; }
  int H() { return draw().canvas.TextureDimensions.y; }

  // A texel position given as fractions of the canvas, and its window pixel.
  engine::Vec2 Window(engine::Vec2 canvasFraction);
  void TapCanvas(engine::Vec2 canvasFraction);
  void DragCanvas(engine::Vec2 from, engine::Vec2 to, float seconds = 0.2f);
  // Taps the first object found at the path (a tool, "ColorsParent/Color", ...).
  void Click(const std::string& path) { app_->Click(path); app_->Frames(2); }
  // Taps item `index` of a palette ("ColorsParent", "GlitterParent", ...).
  void ClickItem(const std::string& palette, int index);
  // A palette by its field name; hidden palettes too, so they are reached through the
  // controller rather than by a search.
  engine::Object* Palette(const std::string& name);

  const engine::Image& paint();
  engine::Color32 PaintAt(engine::Vec2 canvasFraction);
  // Texels of the paint layer inside the canvas-fraction rectangle that satisfy pred.
  int Count(engine::Rect canvasFractions, const std::function<bool(engine::Color32)>& pred);

 private:
  explicit ColoringApp(testsupport::HarnessOptions options);
  void WaitUntilReady();
  engine::Rect CanvasWindowRect();

  std::unique_ptr<testsupport::AppHarness> app_;
};



namespace detail {

inline constexpr int kPictureSize = 1024;
inline constexpr int kLineWidth = 12;
inline constexpr int kMaxSetUpFrames = 100;

inline void Line(engine::Image& image, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) image.SetPixel(x, y, kLineColour);
}

}  // namespace detail

inline ColoringApp::ColoringApp(testsupport::HarnessOptions options)
    : app_(std::make_unique<testsupport::AppHarness>(std::move(options))) {}

inline std::unique_ptr<ColoringApp> ColoringApp::Catalog(const std::string& kind, int id, const std::string& dataDir,
                                                  int width, int height) {
  std::unique_ptr<ColoringApp> c(new ColoringApp(
      {.width = width, .height = height, .scene = "Coloring", .selectKind = kind, .selectId = id, .dataDir = dataDir}));
  c->WaitUntilReady();
  return c;
}

inline std::unique_ptr<ColoringApp> ColoringApp::Boxes(const std::string& dataDir, int width, int height,
                                                const std::string& kind, int id) {
  std::unique_ptr<ColoringApp> c(
      new ColoringApp({.width = width, .height = height, .scene = "Coloring", .dataDir = dataDir}));
  c->WaitUntilReady();
  Plumwick::SetDisablePanel& handover = *Plumwick::SetDisablePanel::instance;
  handover.SelectedImage = std::make_shared<engine::Texture>(BoxesPicture());
  handover.ImageType = kind;
  handover.SelectedImageID = id;
  c->Reopen();
  return c;
}

inline void ColoringApp::Reopen() {
  engine::SceneManager::LoadScene("Coloring");
  app_->Frames(2);
  WaitUntilReady();
}

inline engine::Image ColoringApp::BoxesPicture() {
  engine::Image image(detail::kPictureSize, detail::kPictureSize, {255, 255, 255, 255});
  const int x0 = static_cast<int>(kBoxLeft * detail::kPictureSize), x1 = static_cast<int>(kBoxRight * detail::kPictureSize);
  const int y0 = static_cast<int>(kBoxBottom * detail::kPictureSize), y1 = static_cast<int>(kBoxTop * detail::kPictureSize);
  const int h = detail::kLineWidth / 2, mid = detail::kPictureSize / 2;
  detail::Line(image, x0 - h, y0 - h, x1 + h, y0 + h);
  detail::Line(image, x0 - h, y1 - h, x1 + h, y1 + h);
  detail::Line(image, x0 - h, y0 - h, x0 + h, y1 + h);
  detail::Line(image, x1 - h, y0 - h, x1 + h, y1 + h);
  detail::Line(image, mid - h, y0 - h, mid + h, y1 + h);
  return image;
}

// Set-up ends with `Drawing`; the curtain then fades for a moment, blocking taps.
inline void ColoringApp::WaitUntilReady() {
  for (int i = 0; i < detail::kMaxSetUpFrames; ++i) {
    auto* d = Plumwick::DrawManager::instance.get();
    if (d && d->Drawing) break;
    app_->Frames(1);
  }
  ASSERT_TRUE(Plumwick::DrawManager::instance && Plumwick::DrawManager::instance->Drawing) << "set-up did not finish";
  app_->Seconds(0.5f);
}

inline Plumwick::DrawManager& ColoringApp::draw() { return *Plumwick::DrawManager::instance; }

inline engine::Rect ColoringApp::CanvasWindowRect() {
  auto rect = app_->RectOf("_CustomSize");
  EXPECT_TRUE(rect.has_value());
  return rect.value_or(engine::Rect{});
}

inline engine::Vec2 ColoringApp::Window(engine::Vec2 f) {
  const engine::Rect r = CanvasWindowRect();
  return {r.x + f.x * r.width, r.y + (1 - f.y) * r.height};
}

inline void ColoringApp::TapCanvas(engine::Vec2 f) {
  const engine::Vec2 p = Window(f);
  app_->Tap(p.x, p.y);
  app_->Frames(1);
}

inline void ColoringApp::DragCanvas(engine::Vec2 from, engine::Vec2 to, float seconds) {
  const engine::Vec2 a = Window(from), b = Window(to);
  app_->Drag(a.x, a.y, b.x, b.y, seconds);
  app_->Frames(1);
}

inline void ColoringApp::ClickItem(const std::string& palette, int index) {
  engine::Object* parent = Palette(palette);
  ASSERT_NE(parent, nullptr) << palette;
  ASSERT_LT(index, parent->childCount()) << palette;
  engine::Object* item = parent->GetChild(index);
  // Scroll the strip so that the item is in view, as a child would before tapping it.
  auto* content = parent->GetComponent<engine::ui::RectTransform>();
  auto* scroll = app_->Find("ToolsScrollRect")->GetComponent<engine::ui::ScrollRect>();
  const float view = scroll->viewport->rect().width;
  const float centre = item->localPosition.x - content->rect().x;
  content->SetAnchoredPositionX(std::clamp(view / 2 - centre, std::min(0.f, view - content->rect().width), 0.f));
  scroll->StopMovement();
  app_->Frames(1);
  auto rect = engine::ObjectScreenRect(*item, engine::Screen::size());
  ASSERT_TRUE(rect.has_value());
  app_->Tap(rect->center().x, rect->center().y);
  app_->Frames(2);
}

inline engine::Object* ColoringApp::Palette(const std::string& name) {
  Plumwick::DrawManager& d = draw();
  if (name == "ColorsParent") return d.toolStrip.ColorsParent->gameObject();
  if (name == "GlitterParent") return d.toolStrip.GlitterParent->gameObject();
  if (name == "PatternParent") return d.toolStrip.PatternParent->gameObject();
  if (name == "StickerParent") return d.toolStrip.StickerParent->gameObject();
  ADD_FAILURE() << "no palette " << name;
  return nullptr;
}

inline const engine::Image& ColoringApp::paint() { return draw().layer._renderTexture->image(); }

inline engine::Color32 ColoringApp::PaintAt(engine::Vec2 f) {
  const engine::Image& p = paint();
  return p.GetPixel(std::min(static_cast<int>(f.x * p.width()), p.width() - 1),
                    std::min(static_cast<int>(f.y * p.height()), p.height() - 1));
}

inline int ColoringApp::Count(engine::Rect f, const std::function<bool(engine::Color32)>& pred) {
  const engine::Image& p = paint();
  const int x0 = static_cast<int>(f.x * p.width()), x1 = static_cast<int>(f.xMax() * p.width());
  const int y0 = static_cast<int>(f.y * p.height()), y1 = static_cast<int>(f.yMax() * p.height());
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += pred(p.GetPixel(x, y)) ? 1 : 0;
  return n;
}

inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 8) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline engine::Color32 ToColor32(engine::Color c) { return engine::Color32::From(c); }

}  // namespace painttest
