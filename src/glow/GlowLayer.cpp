#include "glow/GlowLayer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "shell/ImageManager.h"
#include "shell/SetDisablePanel.h"

namespace Plumwick {
namespace {

constexpr int kQuadOrder = -1000;  // under every live stroke

void SetLayer(engine::Object* object, int layer) {
  object->layer = layer;
  for (int i = 0; i < object->childCount(); ++i) SetLayer(object->GetChild(i), layer);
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

void GlowLayer::LateUpdate() {
  if (!source) return;
  if (!texture_ || texture_->width() != source->pixelWidth() || texture_->height() != source->pixelHeight()) {
    Fit();
    if (strokes_) Redraw(strokes_.get());
  }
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
  const float pixelsPerUnit = static_cast<float>(height) / (2 * source->orthographicSize);
  quad_->sprite = engine::Sprite::Create(texture_, {0.5f, 0.5f}, pixelsPerUnit);
}

void GlowLayer::RenderLayers(uint32_t mask, bool clear) {
  if (!texture_ && source) Fit();
  if (!texture_) return;
  camera_->cullingMask = mask;
  camera_->clearFlags = clear ? engine::CameraClearFlags::SolidColor : engine::CameraClearFlags::Nothing;
  camera_->Render();
}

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
  for (int i = 0; i < strokes->childCount(); ++i) SetLayer(strokes->GetChild(i), BakedLayer);
}

void GlowLayer::TakeBack(engine::Object* stroke) {
  stroke->SetActive(false);
  engine::Object::Destroy(stroke);
}

void GlowLayer::TakeBackNewest(engine::Object* strokes) {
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

void GlowLayer::ShowChosenPicture(engine::SpriteRenderer& picture, engine::Rect area) {
  const SetDisablePanel* handover = SetDisablePanel::instance.get();
  if (!ImageManager::instance || !handover || handover->typeOfImage != TypeOfImage::Glow) return;
  const auto* glow = ImageManager::instance->GlowImage(handover->SelectedImageID);
  const auto texture = glow ? glow->GlowImage.texture() : nullptr;
  if (!texture) return;
  const float fit = std::min(area.width / static_cast<float>(texture->width()),
                             area.height / static_cast<float>(texture->height()));
  picture.sprite = engine::Sprite::Create(texture, {0.5f, 0.5f}, 1 / fit);
  picture.gameObject()->SetPosition({area.center().x, area.center().y, 0});
}

}  // namespace Plumwick
