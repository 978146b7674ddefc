/*
 * Keeps a glow drawing as one texture that a disabled camera renders into on request, shown by a
 * quad on this object. Strokes pass through layers: a stroke is moved to BakingLayer to be
 * rendered, then parked on BakedLayer, where it stays as an object for later redraws. When the
 * source camera's pixel size changes, LateUpdate makes a new texture, moves picture and strokes to
 * their new area and draws them again. Redraw also remembers the strokes' parent, which that refit
 * depends on.
 */
#include "glow/GlowLayer.h"

#include <algorithm>

#include "common/ImageManager.h"
#include "common/SetDisablePanel.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace Plumwick {
namespace {

constexpr int kQuadOrder = -1000;  // under every live stroke

// Covers the whole tree, because a stroke may hold further lines as children. The layers they had
// before are not kept.
void SetLayer(engine::Object* object, int layer) {
  object->layer = layer;
  for (int i = 0; i < object->childCount(); ++i) SetLayer(object->GetChild(i), layer);
}

// The square `from` mapped onto the square `to`.
struct AreaMap {
  // One factor, taken from the widths, serves both axes, so both areas must be square and `from`
  // must have a width above zero. From {-2.5, -2.5, 5, 5} to {-4, -4, 8, 8} the factor is 1.6, and
  // x = 2.5 lands on -4 + 5 * 1.6 = 4.
  engine::Rect from, to;
  float scale() const { return to.width / from.width; }
  engine::Vec3 operator()(engine::Vec3 p) const {
    return {to.x + (p.x - from.x) * scale(), to.y + (p.y - from.y) * scale(), p.z};
  }
};

void MapLines(engine::Object* object, const AreaMap& map) {
  if (auto* line = object->GetComponent<engine::LineRenderer>()) {
    // Works on a copy and hands it back whole. The widths grow by the same factor, so a stroke
    // keeps its proportions to the picture.
    std::vector<engine::Vec3> points(line->positions().begin(), line->positions().end());
    for (engine::Vec3& p : points) p = map(p);
    line->SetPositions(points);
    line->startWidth *= map.scale();
    line->endWidth *= map.scale();
  }
  for (int i = 0; i < object->childCount(); ++i) MapLines(object->GetChild(i), map);
}

}  // namespace

uint32_t GlowLayer::MainCameraMask() {
  return engine::LayerMask::Everything &
         ~(engine::LayerMask::Of(BakedLayer) | engine::LayerMask::Of(PictureLayer) | engine::LayerMask::Of(BakingLayer));
}

void GlowLayer::Awake() {
  engine::Object* eye = engine::Object::Create("LayerCamera", gameObject());
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->SetEnabled(false);  // renders on demand only
  camera_ = camera;
  auto* quad = gameObject()->AddComponent<engine::SpriteRenderer>();
  quad->sortingOrder = kQuadOrder;
  quad_ = quad;
}

bool GlowLayer::NeedsFit() const {
  // Without a source there is nothing to fit to. While the source reports a zero size, Fit gives
  // up early and this stays true, so LateUpdate tries again each frame.
  return source && (!texture_ || texture_->width() != source->pixelWidth() || texture_->height() != source->pixelHeight());
}

void GlowLayer::LateUpdate() {
  if (!NeedsFit()) return;
  Fit();
  // The new texture holds none of the old drawing, so the strokes must be rendered again after
  // Fit.
  if (strokes_) Redraw(strokes_.get());
}

engine::Rect GlowLayer::area() {
  // Worked out on first use and then kept; afterwards only FitArea replaces it, since it needs the
  // old area to map from.
  if (!area_) area_ = pictureArea ? pictureArea() : engine::Rect{-2.5f, -2.5f, 5, 5};
  return *area_;
}

// The picture and the strokes follow the picture's area to its place on the new screen.
void GlowLayer::FitArea() {
  // No area yet means nothing has been placed by it, so there is nothing to move.
  if (!pictureArea || !area_) return;
  const engine::Rect next = pictureArea();
  if (next == *area_ || next.width <= 0 || area_->width <= 0) return;
  const AreaMap map{*area_, next};
  if (strokes_) MapLines(strokes_.get(), map);
  if (picture_) {
    engine::Object* picture = picture_->gameObject();
    picture->SetPosition(map(picture->position()));
    picture->localScale = picture->localScale * map.scale();
  }
  // Stored last, once everything has moved; the next change of size maps from here.
  area_ = next;
}

// The texture matches the source camera's target pixel for pixel, and the quad its view.
void GlowLayer::Fit() {
  const int width = source->pixelWidth(), height = source->pixelHeight();
  if (width <= 0 || height <= 0) return;
  texture_ = std::make_shared<engine::Texture>(width, height, true);
  camera_->targetTexture = texture_;
  camera_->orthographicSize = source->orthographicSize;
  camera_->backgroundColor = background;
  const engine::Vec3 eye = source->gameObject()->position();
  camera_->gameObject()->SetPosition(eye);
  gameObject()->SetPosition({eye.x, eye.y, 0});
  // At 1000 pixels high and an orthographic size of 5 this is 100 pixels per unit, so the quad is
  // 10 units high and fills the view exactly.
  const float pixelsPerUnit = static_cast<float>(height) / (2 * source->orthographicSize);
  quad_->sprite = engine::Sprite::Create(texture_, {0.5f, 0.5f}, pixelsPerUnit);
  FitArea();
}

void GlowLayer::RenderLayers(uint32_t mask, bool clear) {
  if (!texture_ && source) Fit();
  if (!texture_) return;
  camera_->cullingMask = mask;
  // Without clearing, the earlier pixels stay and the new stroke is painted over them.
  camera_->clearFlags = clear ? engine::CameraClearFlags::SolidColor : engine::CameraClearFlags::Nothing;
  camera_->Render();
}

// The stroke is alone on BakingLayer during the render. Were the finished strokes visible too,
// they would be painted a second time over themselves.
void GlowLayer::Bake(engine::Object* stroke) {
  SetLayer(stroke, BakingLayer);
  RenderLayers(engine::LayerMask::Of(BakingLayer), false);
  SetLayer(stroke, BakedLayer);
}

void GlowLayer::Redraw(engine::Object* strokes) {
  strokes_ = strokes;
  for (int i = 0; i < strokes->childCount(); ++i) {
    engine::Object* stroke = strokes->GetChild(i);
    if (stroke->activeSelf()) SetLayer(stroke, BakingLayer);
  }
  RenderLayers(engine::LayerMask::Of(PictureLayer) | engine::LayerMask::Of(BakingLayer), true);
  // Every child is parked, also one still being drawn, so a live stroke should be ended before a
  // redraw.
  for (int i = 0; i < strokes->childCount(); ++i) SetLayer(strokes->GetChild(i), BakedLayer);
}

void GlowLayer::TakeBack(engine::Object* stroke) {
  stroke->SetActive(false);
  engine::Object::Destroy(stroke);
}

void GlowLayer::TakeBackNewest(engine::Object* strokes) {
  // New strokes are added last, so the search runs backwards. Inactive ones were already taken
  // back, which lets two undos in one frame remove two different strokes.
  for (int i = strokes->childCount() - 1; i >= 0; --i) {
    if (!strokes->GetChild(i)->activeSelf()) continue;
    TakeBack(strokes->GetChild(i));
    return;
  }
}

void GlowLayer::TakeBackAll(engine::Object* strokes) {
  for (int i = 0; i < strokes->childCount(); ++i) TakeBack(strokes->GetChild(i));
}

int GlowLayer::StrokeCount(const engine::Object* strokes) {
  int count = 0;
  for (int i = 0; i < strokes->childCount(); ++i) count += strokes->GetChild(i)->activeSelf() ? 1 : 0;
  return count;
}

void GlowLayer::ShowPicture(engine::SpriteRenderer& picture) {
  // The picture and the area are set before the early returns, so strokes drawn without a picture
  // still follow a change of screen.
  picture_ = &picture;
  const engine::Rect area = this->area();
  const SetDisablePanel* handover = SetDisablePanel::instance.get();
  if (!ImageManager::instance || !handover || handover->typeOfImage != TypeOfImage::Glow) return;
  const auto* glow = ImageManager::instance->GlowImage(handover->SelectedImageID);
  const auto texture = glow ? glow->GlowImage.texture() : nullptr;
  if (!texture) return;
  // World units per pixel, the smaller of the two so that both sides fit: a 1000 x 500 texture in
  // a 5 x 5 area gives 0.005, thus 200 pixels per unit and a picture of 5 x 2.5.
  const float fit = std::min(area.width / static_cast<float>(texture->width()),
                             area.height / static_cast<float>(texture->height()));
  picture.sprite = engine::Sprite::Create(texture, {0.5f, 0.5f}, 1 / fit);
  picture.gameObject()->SetPosition({area.center().x, area.center().y, 0});
}

}  // namespace Plumwick
