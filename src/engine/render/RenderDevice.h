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
  // Fills the current target, or only its clip when there is one.
  virtual void Clear(Color color) = 0;
  // Pixel rectangle of the current target outside which nothing is drawn; null = none. On the
  // screen it also lies within the frame's clip.
  void SetClip(const RectInt* clip);
  // The part of the screen a frame redraws, null = all of it; it takes effect from the next
  // SetClip.
  void SetFrameClip(const RectInt* clip);
  const RectInt* frameClip() const { return hasFrameClip_ ? &frameClip_ : nullptr; }
  // Whether the screen keeps its pixels from one frame to the next (an off-screen surface), so
  // that a frame may redraw only a part of it.
  virtual bool KeepsScreen() const { return false; }
  // The part of the screen the frame drew, for Present to show; null = all of it.
  void SetDrawnPart(const RectInt* part);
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

 protected:
  virtual void ApplyClip(const RectInt* clip) = 0;
  const RectInt* drawnPart() const { return hasDrawnPart_ ? &drawnPart_ : nullptr; }

 private:
  bool hasFrameClip_ = false;
  RectInt frameClip_;
  bool hasDrawnPart_ = false;
  RectInt drawnPart_;
};

}  // namespace engine
