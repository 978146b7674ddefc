/*
 * Holds the current device pointer and builds texture copies out of full-target quads. Each Blit
 * switches the target through a TargetScope, draws only if the switch took effect, and returns to
 * the previous target when the scope ends. CopyTexture picks between a plain CPU copy, a Blit and
 * a read-back, depending on which side is a render target.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/render/DrawBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Not owned: SetDevice only stores the pointer, so whoever sets it must clear it before the device
// goes away.
RenderDevice* g_device = nullptr;

// Switches the device to a target for the life of the scope, then back. Only render targets
// (or the screen) can be targets: active() tells whether the switch happened.
class TargetScope {
 public:
  TargetScope(RenderDevice& device, Texture* target) : device_(device), previous_(device.target()) {
    device_.SetTarget(target);
    device_.SetClip(nullptr);
    // The device is asked again after the switch, since a target it did not accept shows up only
    // as a mismatch here.
    active_ = device_.target() == target;
  }
  // Only the target is put back; the clip stays cleared.
  ~TargetScope() { device_.SetTarget(previous_); }
  TargetScope(const TargetScope&) = delete;
  bool active() const { return active_; }

 private:
  RenderDevice& device_;
  Texture* previous_;
  bool active_;
};

void FillTarget(RenderDevice& device, Texture* texture, Color color, BlendMode blend) {
  // The size is that of the current target, so the switch to the destination must come before this
  // call.
  Vec2Int size = device.targetSize();
  Graphics::DrawTexture(device, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}, texture, color,
                        blend);
}

bool SameSize(const Texture& a, const Texture& b) { return a.width() == b.width() && a.height() == b.height(); }

}  // namespace

RenderDevice* Graphics::device() { return g_device; }
void Graphics::SetDevice(RenderDevice* device) { g_device = device; }

void Graphics::DrawTexture(RenderDevice& device, const Rect& pixels, Texture* texture, Color color, BlendMode blend) {
  Vertex v[4];
  Color32 c = Color32::From(color);
  const Vec2 corners[4] = {pixels.min(), {pixels.xMax(), pixels.y}, pixels.max(), {pixels.x, pixels.yMax()}};
  const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) v[i] = {corners[i], c, uvs[i]};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  device.DrawGeometry(texture, v, kIndices, blend);
}

void Graphics::Blit(Texture* source, Texture* destination) {
  // A texture cannot be drawn into itself. The test needs a non-null source, because null to null
  // is a valid request: an untextured or material fill of the screen.
  if (!g_device || (source && source == destination)) return;
  TargetScope scope(*g_device, destination);
  if (scope.active()) FillTarget(*g_device, source, Color::white(), BlendMode::Opaque);
}

void Graphics::Blit(Texture* source, Texture* destination, const Material& material) {
  if (!g_device || (source && source == destination)) return;
  TargetScope scope(*g_device, destination);
  if (!scope.active()) return;
  if (material.shader) {
    material.shader->Blit(material, source, *g_device);
    return;
  }
  // Holding the shared pointer here keeps the main texture alive until the draw call below has
  // returned.
  std::shared_ptr<Texture> fallback = source ? nullptr : material.mainTexture();
  FillTarget(*g_device, source ? source : fallback.get(), material.color(), material.blendMode);
}

bool Graphics::CopyTexture(Texture& source, Texture& destination) {
  if (&source == &destination) return true;
  if (!SameSize(source, destination)) {
    Log::Tagged(LogLevel::Warn, "Render", "CopyTexture: textures differ in size");
    return false;
  }
  // Neither side lives on the device, so this path works without one.
  if (!source.isRenderTarget() && !destination.isRenderTarget()) {
    destination.image() = source.image();
    destination.Apply();
    return true;
  }
  if (!g_device) return false;
  if (destination.isRenderTarget()) {
    Blit(&source, &destination);
    return true;
  }
  // ReadPixels reads the current target, so the source is made the target for the length of the
  // read.
  TargetScope scope(*g_device, &source);
  if (!scope.active()) return false;
  destination.image() = g_device->ReadPixels({0, 0, source.width(), source.height()});
  destination.Apply();
  return true;
}

}  // namespace engine
