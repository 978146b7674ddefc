#pragma once
// The canvas on screen: ImageCamera renders the chosen picture into `_MaskrenderTexture` at
// the canvas size, and the canvas quad `RenderMesh` shows the paint layer where the layout
// put `_CustomSize`. Pointer rays hit the quad and come back as texel positions; the camera's
// resting view is kept so that zoom and pan can be undone and a resize refits the quad
// through it. The builder (ColoringScene, ColoringPanels) sets the scene data.
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"

namespace engine {
class Camera;
class Object;
class Texture;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace Plumwick {

class PaintCanvas {
 public:
  // Scene data.
  uint32_t layerMask = 0;                               // layers the pointer ray may hit
  engine::Ref<engine::ui::Image> _image;                // shows the selected picture to ImageCamera
  std::shared_ptr<engine::Texture> _MaskrenderTexture;  // ImageCamera's target
  engine::Ref<engine::Camera> ImageCamera;
  engine::Ref<engine::ui::RectTransform> _CustomSize;   // the canvas on screen
  engine::Ref<engine::Object> RenderMesh;               // the canvas quad

  engine::Vec2Int TextureDimensions;  // W x H = the truncated size of `_CustomSize`

  // Sizes the canvas from `_CustomSize` and renders picture (none: blank) into
  // `_MaskrenderTexture`, which holds it at the end of the frame.
  void RenderPicture(const std::shared_ptr<engine::Texture>& picture);
  // Builds the canvas quad, and keeps the main camera's view as its resting one.
  void Build();
  // After the canvas moved or changed size on screen: the quad is fitted again through the
  // resting camera, so a resize while zoomed keeps the zoom.
  void Refit();
  // The world rectangle of the canvas quad, as the camera at rest shows it in the canvas
  // rectangle; none before the quad is built.
  std::optional<engine::Rect> CanvasWorldRect() const { return canvasWorld_; }
  // The texel position under the pointer; false when the ray misses the canvas.
  bool PointerTexel(engine::Vec2& position);
  // The main camera back at rest (zoom and pan undone).
  void ResetCamera();

 private:
  // (Re)builds the canvas quad in go: a quad over the canvas rectangle, textured 0..1.
  void CreateQuad(engine::Object& go);

  engine::RaycastHit hit_;
  std::optional<engine::Rect> canvasWorld_;
  float restingSize_ = 5;
  engine::Vec3 restingPosition_{0, 0, -10};
};

}  // namespace Plumwick
