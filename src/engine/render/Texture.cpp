/*
 * Keeps the size, dirty rectangle and change counter of a texture in step with its pixels. Both
 * Apply forms and Resize grow or reset the rectangle and raise the counter, which opaque() uses to
 * know when its cached answer is stale.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/RenderDevice.h"

namespace engine {

Texture::Texture(int width, int height, bool renderTarget)
    : width_(width), height_(height), renderTarget_(renderTarget),
      image_(renderTarget ? Image() : Image(width, height)), dirty_{0, 0, width, height} {}

Texture::Texture(Image image)
    : width_(image.width()), height_(image.height()), renderTarget_(false), image_(std::move(image)),
      dirty_{0, 0, width_, height_} {}

Texture::~Texture() {
  if (device) device->Release(*this);
}

bool Texture::opaque() const {
  if (renderTarget_) return false;
  if (opaqueVersion_ != version_) {
    opaqueVersion_ = version_;
    const auto& texels = image_.pixels();
    // all_of is true for an empty range, so an image without texels needs the separate test to
    // count as not opaque.
    opaque_ = !texels.empty() && std::all_of(texels.begin(), texels.end(), [](Color32 c) { return c.a == 255; });
  }
  return opaque_;
}

void Texture::Apply() {
  dirty_ = {0, 0, width_, height_};
  ++version_;
  Engine::MarkChanged();
}

void Texture::Apply(RectInt changed) {
  RectInt clipped{std::max(0, changed.x), std::max(0, changed.y), 0, 0};
  // Measured from the unclipped far edge: x -10 with width 30 becomes x 0 with width 20.
  clipped.width = std::min(width_, changed.xMax()) - clipped.x;
  clipped.height = std::min(height_, changed.yMax()) - clipped.y;
  if (clipped.empty()) return;
  // Several calls may precede one upload, so the areas accumulate.
  dirty_ = RectInt::Union(dirty_, clipped);
  ++version_;
  Engine::MarkChanged();
}

void Texture::Resize(int width, int height) {
  if (device) device->Release(*this);
  width_ = width;
  height_ = height;
  image_ = renderTarget_ ? Image() : Image(width, height);
  dirty_ = {0, 0, width, height};
  ++version_;
}

}  // namespace engine
