#include "glow/GlowScenery.h"

#include <algorithm>
#include <cmath>

#include "common/HSBColor.h"
#include "common/Line.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StripTexture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "glow/GlowLayer.h"
#include "glow/GlowLine.h"
#include "glow/SetGlowColor.h"
#include "ui/Burst.h"
#include "ui/ScrollViews.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick::GlowScenery {
namespace {

constexpr float kPenWidth = 112;  // the pen as drawn
constexpr float kPenHit = Theme::TapMin;  // the pen as tapped
// Empty strip on either side of the drawn pen inside its tap area; positive only while
// Theme::TapMin is above 112.
constexpr float kPenInset = (kPenHit - kPenWidth) / 2;
constexpr float kPenHeight = 200;
constexpr float kPenGap = 8;
constexpr float kButton = 160;

// Canvas units to screen pixels for the 1080 x 1920 reference canvas that holds it whole.
float CanvasScale() {
  const engine::Vec2Int screen = engine::Screen::size();
  return std::min(static_cast<float>(screen.x) / 1080.f, static_cast<float>(screen.y) / 1920.f);
}

}  // namespace

engine::Camera* MainCamera() {
  engine::Object* o = engine::Object::Create("Main Camera");
  o->tag = "MainCamera";
  o->localPosition = {0, 0, -10};
  auto* camera = o->AddComponent<engine::Camera>();
  camera->orthographicSize = CameraSize;
  camera->backgroundColor = Night;
  camera->cullingMask = GlowLayer::MainCameraMask();
  return camera;
}

GlowLayer* Layer(engine::Camera* camera) {
  auto* layer = engine::Object::Create("GlowLayer")->AddComponent<GlowLayer>();
  layer->source = camera;
  layer->background = Night;
  const engine::Ref<engine::Camera> eye = camera;
  // A callback instead of a fixed rectangle, so the area follows the screen size at the moment of
  // asking; once the camera is gone the default rectangle is returned.
  layer->pictureArea = [eye] { return eye ? PictureArea(eye.get()) : engine::Rect{}; };
  return layer;
}

// The camera must not be null. On a 1080 x 1920 screen one pixel is 10 / 1920 units, so the bars
// end at y 3.80 and -3.28. The view width of 5.625 is less than the 7.08 between them, which gives
// a side of 5.4 centred at y 0.26.
engine::Rect PictureArea(engine::Camera* camera) {
  const float height = static_cast<float>(std::max(1, engine::Screen::height()));
  const float unitsPerPixel = 2 * camera->orthographicSize / height;
  const float top = camera->orthographicSize - TopBar * CanvasScale() * unitsPerPixel;
  const float bottom = -camera->orthographicSize + DockHeight * CanvasScale() * unitsPerPixel;
  const float width = camera->orthographicSize * camera->aspect() * 2;
  // CanvasScale never exceeds height / 1920, so both bars together take at most 2.92 of the 10
  // units of height and the space between them stays positive.
  const float side = std::min(width, top - bottom) * 0.96f;
  return {-side / 2, (top + bottom) / 2 - side / 2, side, side};
}

engine::SpriteRenderer* Picture(const std::string& name) {
  engine::Object* o = engine::Object::Create(name);
  o->layer = GlowLayer::PictureLayer;
  return o->AddComponent<engine::SpriteRenderer>();
}

template <class T>
engine::Prefab StrokePrefab() {
  return {"Line", [](engine::Object* parent) {
            engine::Object* o = engine::Object::Create("Line", parent);
            auto* renderer = o->AddComponent<engine::LineRenderer>();
            renderer->numCapVertices = 6;
            renderer->SetPositionCount(0);
            o->AddComponent<T>()->lineRenderer = renderer;
            return o;
          }};
}
// The template's body is in this source file, so a new stroke type needs its own instantiation
// here or its callers fail to link.
template engine::Prefab StrokePrefab<GlowLine>();
template engine::Prefab StrokePrefab<Line>();

std::shared_ptr<engine::Material> GlowMaterial() {
  auto material = std::make_shared<engine::Material>("Glow", engine::BlendMode::Additive);
  // With additive blending, overlapping strokes brighten each other. CoreMaterial differs only in
  // its name and the value given to the strip.
  material->SetMainTexture(engine::StripTexture::Soft(0.12f));
  return material;
}

std::shared_ptr<engine::Material> CoreMaterial() {
  auto material = std::make_shared<engine::Material>("GlowCore", engine::BlendMode::Additive);
  material->SetMainTexture(engine::StripTexture::Soft(0.55f));
  return material;
}

engine::Gradient Rainbow() {
  std::vector<engine::GradientColorKey> keys;
  for (int i = 0; i <= 6; ++i) {
    const float t = static_cast<float>(i) / 6;
    // Seven keys 50 degrees apart, from hue 0 to 300; going on to 360 would return to the first
    // colour.
    keys.push_back({HSBColor{t * 300, 1, 1, 1}.ToColor(), t});
  }
  return engine::Gradient(keys, {{1, 0}, {1, 1}});
}

// A capsule of the pen's shape, the rainbow from top to bottom.
std::shared_ptr<engine::Sprite> RainbowSprite() {
  // Painted on the first call and shared by all later ones.
  static std::shared_ptr<engine::Sprite> sprite = [] {
    const engine::Gradient rainbow = Rainbow();
    constexpr int kWidth = 112, kHeight = 200;
    constexpr float kRadius = kWidth / 2.f;
    engine::Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      engine::Color32 c = engine::Color32::From(rainbow.Evaluate(1 - static_cast<float>(y) / (kHeight - 1)));
      // The nearest point on the capsule's axis, limited to 56 to 144: rows between these measure
      // straight sideways, rows beyond them measure from the centre of a round end.
      const float cy = std::clamp(y + 0.5f, kRadius, kHeight - kRadius);
      for (int x = 0; x < kWidth; ++x) {
        const float outside = std::hypot(x + 0.5f - kRadius, y + 0.5f - cy) - kRadius;
        // The distance past the edge is negative inside, and alpha fades over one pixel: -0.5
        // gives 255, 0 gives 128 and 0.5 gives 0. Pixel (0, 100) has 55.5 - 56 = -0.5 and is fully
        // opaque.
        c.a = static_cast<uint8_t>(std::lround(std::clamp(0.5f - outside, 0.f, 1.f) * 255));
        image.SetPixel(x, y, c);
      }
    }
    return engine::Sprite::Create(std::make_shared<engine::Texture>(std::move(image)));
  }();
  return sprite;
}

engine::Prefab Sparkles() {
  return BurstPrefab("Effect", {.count = 16, .lifetime = {0.45f, 0.8f}, .speed = {0.8f, 2.2f}, .size = {0.1f, 0.24f},
                                .colour = {Theme::Spark::Cream, Theme::Spark::Ice}, .endSize = 0.2f,
                                .sortingOrder = 30000, .texture = Shapes::Sparkle()->texture});
}

PenRow MakeDock(engine::Object* parent, float leftInset) {
  auto* dock = UiFactory::Image(parent, "Dock", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, DockHeight}}, Shapes::RoundedRect(),
                                Theme::NightDock, 60);
  dock->raycastTarget = true;
  auto* border = UiFactory::Image(dock->gameObject(), "Border", {{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -4}, {-80, 14}},
                                  Shapes::RoundedRect(), engine::Color::white(), 7);
  auto* viewport = UiFactory::Image(dock->gameObject(), "Viewport",
                                    {{0, 0}, {1, 1}, {0.5f, 0.5f}, {leftInset / 2, 40}, {-leftInset - 40, 80}}, nullptr,
                                    engine::Color::clear());
  auto* scroll = ScrollViews::Row(*dock->gameObject(), *viewport, "Content");
  return {dock->gameObject(), scroll->content->gameObject(), border};
}

engine::Object* Pen(engine::Object* content, int index, engine::Color color, bool gradient) {
  const float x = kPenGap + index * (kPenHit + kPenGap);
  auto* root = UiFactory::Image(content, "Pen " + std::to_string(index),
                                {{0, 0}, {0, 0}, {0, 0}, {x, 6}, {kPenHit, kPenHeight}}, nullptr,
                                engine::Color::clear());
  engine::Object* pen = root->gameObject();
  // The first child's colour is the pen's colour; the gradient pen's is white over a rainbow.
  auto* body = UiFactory::Image(pen, "Color", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * kPenInset, 0}}, gradient ? RainbowSprite() : Shapes::RoundedRect(),
                                gradient ? engine::Color::white() : color, gradient ? 0 : kPenWidth / 2);
  body->raycastTarget = false;
  // White gloss vanishes on a white pen: a pale pen's gloss is lilac, with a lilac edge down
  // its shaded side, so it still reads as a shiny pen.
  const bool pale = !gradient && std::min({color.r, color.g, color.b}) > 0.8f;
  const engine::Color gloss = pale ? Theme::Violet : engine::Color::white();
  const auto tinted = [gloss](float alpha) { return gloss.WithAlpha(alpha); };
  UiFactory::Image(pen, "Shine", {{0, 0}, {0, 1}, {0, 0.5f}, {kPenInset + 22, 8}, {16, -70}}, Shapes::RoundedRect(),
                   tinted(pale ? 0.6f : 0.45f), 8)->raycastTarget = false;
  if (pale)
    UiFactory::Image(pen, "Edge", {{1, 0}, {1, 1}, {1, 0.5f}, {-kPenInset - 10, 0}, {12, -60}}, Shapes::RoundedRect(),
                     tinted(0.35f), 6)->raycastTarget = false;
  UiFactory::Image(pen, "Tip", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -kPenWidth / 2}, {kPenWidth * 0.5f, kPenWidth * 0.5f}},
                   Shapes::Disc(), tinted(pale ? 0.45f : 0.8f))->raycastTarget = false;
  auto* setter = pen->AddComponent<SetGlowColor>();
  setter->isGradiant = gradient;
  UiFactory::Button(pen, [setter] { setter->Set_Color(); }, setter);
  return pen;
}

// Pen has already placed each button, so only the content's width is set, with one gap after the
// last pen. Call it again when pens are added, as the width comes from the child count.
void LayOutPens(engine::Object* content) {
  const float width = kPenGap + content->childCount() * (kPenHit + kPenGap);
  if (auto* rect = content->GetComponent<engine::ui::RectTransform>()) rect->SetSizeDelta({width, 0});
}

engine::Object* ToolButton(engine::Object* parent, const std::string& name, const std::string& icon,
                           engine::Color face, engine::Vec2 anchor, engine::Vec2 position,
                           std::function<void()> onClick, const engine::Trackable* owner) {
  // The anchor serves as both corners, so position is the offset of the button's centre from that
  // one point.
  return UiFactory::RoundButton(parent, name, {anchor, anchor, {0.5f, 0.5f}, position, {kButton, kButton}}, face, icon,
                                std::move(onClick), owner)
      ->gameObject();
}

}  // namespace Plumwick::GlowScenery
