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
#include <memory>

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
  // Shows the glow picture chosen from the glow list, fitted into area with its aspect kept;
  // nothing when the child came to draw freely.
  static void ShowChosenPicture(engine::SpriteRenderer& picture, engine::Rect area);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Fit();
  void RenderLayers(uint32_t mask, bool clear);

  engine::Ref<engine::Camera> camera_;
  engine::Ref<engine::SpriteRenderer> quad_;
  engine::Ref<engine::Object> strokes_;
  std::shared_ptr<engine::Texture> texture_;
};

}  // namespace Plumwick
