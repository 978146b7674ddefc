/*
 * Fits the paint canvas to the place the layout gives it and turns pointer positions into texels.
 * RenderPicture sets TextureDimensions, by which PointerTexel scales its hits, so it has to run
 * before those positions mean anything. Build records the main camera's view as the resting one,
 * which Refit and ResetCamera later put back, so it must run before any zoom or pan. Build and
 * Refit share CreateQuad, which measures through the main camera as it stands at that moment.
 */
#include "paint/PaintCanvas.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenQuad.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick {

// Without a picture the canvas is still sized and rendered, so the steps that depend on its
// dimensions work the same.
void PaintCanvas::RenderPicture(const std::shared_ptr<engine::Texture>& picture) {
  if (_image && picture) _image->SetSprite(engine::Sprite::Create(picture));
  else engine::Log::Warn("Coloring: no picture was chosen; the canvas starts blank");
  const engine::Rect canvas = _CustomSize->rect();
  TextureDimensions = {static_cast<int>(canvas.width), static_cast<int>(canvas.height)};
  // The target takes its new size before the camera renders into it; a rectangle of 800.7 x 600.2
  // gives 800 x 600 texels.
  _MaskrenderTexture->Resize(TextureDimensions.x, TextureDimensions.y);
  ImageCamera->Render();
}

void PaintCanvas::Build() {
  if (engine::Camera* camera = engine::Camera::main()) {
    restingSize_ = camera->orthographicSize;
    restingPosition_ = camera->gameObject()->position();
  }
  CreateQuad(*RenderMesh);
}

void PaintCanvas::Refit() {
  if (!RenderMesh) return;
  engine::Camera* camera = engine::Camera::main();
  const float size = camera ? camera->orthographicSize : 0;
  const engine::Vec3 position = camera ? camera->gameObject()->localPosition : engine::Vec3{};
  if (camera) {
    // Measured through a camera zoomed in to half its resting size, the canvas would cover half
    // the world width and the quad would shrink with it. The current view is put back after the
    // fit.
    camera->orthographicSize = restingSize_;
    camera->gameObject()->SetPosition(restingPosition_);
  }
  CreateQuad(*RenderMesh);
  if (camera) {
    camera->orthographicSize = size;
    camera->gameObject()->localPosition = position;
  }
}

void PaintCanvas::CreateQuad(engine::Object& go) {
  engine::Camera* camera = engine::Camera::main();
  const engine::Rect screenRect = _CustomSize->WorldRect();
  const engine::Vec2 screen{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  // With the camera at z = -10 this is 10.01, which puts the measured points just behind the z = 0
  // plane of the quad.
  const float depth = 0.01f - camera->gameObject()->position().z;
  auto world = [&](engine::Vec2 p) { return camera->ScreenToWorldPoint({p.x, p.y, depth}); };
  // The mesh spans the whole screen; scaling and placing it fits it to the canvas, so the
  // quad follows the canvas wherever the layout puts it (portrait or landscape).
  const engine::Vec3 centre = world(screenRect.center());
  const engine::Vec3 screenCentre = world(screen / 2);
  // The scale is the canvas's share of the screen: a canvas 960 pixels wide on a screen of 1920
  // gives 0.5.
  go.localScale = {screenRect.width / screen.x, screenRect.height / screen.y, 1};
  go.localPosition = {centre.x, centre.y, 0};
  const engine::Vec3 low = world(screenRect.min()), high = world(screenRect.max());
  canvasWorld_ = engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};

  // The mesh is filled again on each fit, but the collider is added only once because Refit comes
  // through here repeatedly.
  if (auto* filter = go.GetComponent<engine::MeshFilter>()) engine::FillScreenQuad(filter->mesh(), *camera, screenCentre);
  if (!go.GetComponent<engine::MeshCollider>()) go.AddComponent<engine::MeshCollider>();
}

bool PaintCanvas::PointerTexel(engine::Vec2& position) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  engine::Ray ray = camera->ScreenPointToRay({engine::Input::mousePosition(), 0});
  if (!engine::Physics::Raycast(ray, hit_, INFINITY, layerMask)) return false;
  // Texture coordinates run from 0 to 1, so a hit at (0.25, 0.5) on 800 x 600 gives (200, 300).
  // The result keeps its fraction, and position is left untouched when the ray misses.
  position = {hit_.textureCoord.x * TextureDimensions.x, hit_.textureCoord.y * TextureDimensions.y};
  return true;
}

void PaintCanvas::ResetCamera() {
  if (engine::Camera* camera = engine::Camera::main()) {
    camera->orthographicSize = restingSize_;
    camera->gameObject()->SetPosition(restingPosition_);
  }
}

}  // namespace Plumwick
