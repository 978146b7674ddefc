#pragma once
// The drawing seam between the engine and a backend. Every draw is textured triangles, so one
// code path serves the GPU renderer in a window and the software renderer headless.
// Coordinates are pixels of the current target with the origin at the bottom-left, y up;
// the backend converts to its own top-left space.
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

class Texture;

struct Vertex {
  Vec2 position;
  Color32 color{255, 255, 255, 255};
  Vec2 uv;
};

enum class BlendMode { Alpha, Additive, Opaque, Multiply };

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  virtual Vec2Int screenSize() const = 0;
  // null = the screen (back buffer).
  virtual void SetTarget(Texture* target) = 0;
  virtual Texture* target() const = 0;
  virtual Vec2Int targetSize() const = 0;
  virtual void Clear(Color color) = 0;
  // Pixel rectangle of the current target outside which nothing is drawn; null = none.
  virtual void SetClip(const RectInt* clip) = 0;
  // texture null = untextured (vertex colours only).
  virtual void DrawGeometry(Texture* texture, std::span<const Vertex> vertices,
                            std::span<const int> indices, BlendMode blend) = 0;
  // Pixels of the current target, row 0 at the bottom of the rectangle.
  virtual Image ReadPixels(RectInt rect) = 0;
  virtual void Present() = 0;
  // Frees the GPU copy of a texture (called when the texture goes).
  virtual void Release(Texture& texture) = 0;

  // Draw statistics of the current frame, for benchmarks.
  int drawCalls = 0;
  long trianglesDrawn = 0;
};

}  // namespace engine
