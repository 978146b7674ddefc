#pragma once
// Draws a sprite at its object's transform, tinted by color (and the material's colour).
// Simple: the sprite at its own size (pixels / pixelsPerUnit). Sliced: stretched to size
// (world units) with its 9-slice border kept at its own size.
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer {
 public:
  enum class DrawMode { Simple, Sliced };

  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  DrawMode drawMode = DrawMode::Simple;
  Vec2 size{1, 1};

  Rect bounds() const override;
  void Draw(RenderContext& context) override;

 private:
  Rect localRect() const;
};

}  // namespace engine
