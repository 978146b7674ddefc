#pragma once
// A texture: a CPU Image plus a lazily uploaded GPU copy. Apply() asks for an upload of what
// changed since the last one (the dirty rectangle); the render device uploads it before the
// next draw that uses the texture. A render target's pixels live on the GPU: read them back
// with RenderDevice::ReadPixels while it is the active target.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture : public Trackable {
 public:
  Texture(int width, int height, bool renderTarget = false);
  explicit Texture(Image image);
  ~Texture() override;

  int width() const { return width_; }
  int height() const { return height_; }
  bool isRenderTarget() const { return renderTarget_; }
  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Clamp;

  // CPU pixels (not kept for render targets).
  Image& image() { return image_; }
  const Image& image() const { return image_; }
  // Marks a region (or all) as changed; the next draw uploads only that much.
  void Apply();
  void Apply(RectInt changed);
  // Resizes (and clears) the texture, like releasing and recreating a render target.
  void Resize(int width, int height);
  // Counts the changes Apply and Resize announced, for caches of what was drawn with it.
  unsigned long version() const { return version_; }
  // Whether every texel is opaque, so that it hides what lies under it (read once per
  // version; a render target never is).
  bool opaque() const;

  // Render-device bookkeeping.
  RectInt dirty() const { return dirty_; }
  void ClearDirty() { dirty_ = {}; }
  void* gpuHandle = nullptr;        // owned by the render device
  class RenderDevice* device = nullptr;

 private:
  int width_, height_;
  bool renderTarget_;
  Image image_;
  RectInt dirty_;
  unsigned long version_ = 0;
  mutable unsigned long opaqueVersion_ = ~0UL;
  mutable bool opaque_ = false;
};

}  // namespace engine
