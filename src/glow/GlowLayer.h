#pragma once
// The finished part of a glow drawing, kept in one screen-sized texture: the glow picture
// and every finished stroke, drawn once. A frame then draws one quad however many strokes
// there are; only the stroke under the finger is drawn live.
//
// Layers: live strokes are drawn by the main camera (colour on 8, white core on 10); the
// picture (PictureLayer) and finished strokes (BakedLayer) only by this layer's own camera,
// on demand: Bake adds one stroke on top of the texture, Redraw draws the picture and the
// remaining strokes afresh (after undo, clear, or a change of screen size). The main camera
// must not see PictureLayer, BakedLayer or BakingLayer (MainCameraMask).
//
// The drawing keeps its place when the screen changes size (a turned tablet, a resized
// window): the picture's area is worked out afresh, and the picture and every stroke move
// and scale with it from the old area to the new before the redraw.
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Object;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace Plumwick {

class GlowLayer : public engine::Component {
 public:
  static constexpr int ColorLayer = 8;
  static constexpr int WhiteLayer = 10;
  static constexpr int BakedLayer = 9;
  static constexpr int PictureLayer = 11;
  static constexpr int BakingLayer = 12;
  static uint32_t MainCameraMask();

  // Scene data: the camera whose view the layer covers, and the dark canvas colour.
  engine::Ref<engine::Camera> source;
  engine::Color background = engine::Color::black();
  // Scene data: where the glow picture goes on the present screen, in world units.
  std::function<engine::Rect()> pictureArea;

  // Where the picture and the strokes are fitted now.
  engine::Rect area();
  // The screen changed size and the drawing is not yet fitted to it: a live stroke ends
  // before it takes a point in the new view.
  bool NeedsFit() const;
  // Shows the glow picture chosen from the glow list in area(), its aspect kept, and keeps it
  // fitted there; nothing when the child came to draw freely.
  void ShowPicture(engine::SpriteRenderer& picture);

  // Draws one finished stroke (an object tree of line renderers) into the layer.
  void Bake(engine::Object* stroke);
  // Draws the picture and the strokes, the active direct children of `strokes`, afresh.
  void Redraw(engine::Object* strokes);
  const std::shared_ptr<engine::Texture>& texture() const { return texture_; }

  // Strokes taken back are hidden at once (so a redraw in the same frame leaves them out) and
  // go at the end of the frame. The strokes of a mode are the direct children of its
  // controller; StrokeCount counts those not taken back.
  static void TakeBack(engine::Object* stroke);
  static void TakeBackNewest(engine::Object* strokes);
  static void TakeBackAll(engine::Object* strokes);
  static int StrokeCount(const engine::Object* strokes);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Fit();
  void FitArea();
  void RenderLayers(uint32_t mask, bool clear);

  engine::Ref<engine::Camera> camera_;
  engine::Ref<engine::SpriteRenderer> quad_;
  engine::Ref<engine::Object> strokes_;
  engine::Ref<engine::SpriteRenderer> picture_;
  std::shared_ptr<engine::Texture> texture_;
  std::optional<engine::Rect> area_;
};

}  // namespace Plumwick
