/*
 * Converts between target pixels and world units, and keeps the list of enabled cameras. The
 * conversions share one scale, pixelsPerUnit, taken from the target's height and used on both
 * axes, so a wider target shows more world without stretching it. Sizes are read at each call, so
 * a change of target or screen size takes effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

std::vector<Camera*>& Registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

Camera* Camera::main() {
  for (Camera* c : Registry())
    if (c->gameObject()->tag == "MainCamera") return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

void Camera::OnEnable() { Registry().push_back(this); }

void Camera::OnDisable() { std::erase(Registry(), this); }

// At least 1, as is the height, so that aspect and the scale never divide by zero or become zero.
int Camera::pixelWidth() const { return std::max(1, targetTexture ? targetTexture->width() : Screen::width()); }

int Camera::pixelHeight() const { return std::max(1, targetTexture ? targetTexture->height() : Screen::height()); }

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

// An orthographicSize of 5 on a target 1000 pixels high gives 1000 / 10 = 100 pixels per unit. The
// lower bound keeps a zero or negative size from breaking the division.
float Camera::pixelsPerUnit() const {
  return static_cast<float>(pixelHeight()) / (2.f * std::max(orthographicSize, 1e-6f));
}

// The target's centre maps to the eye. At 100 pixels per unit, 800 pixels wide and eye.x 2, screen
// x 500 gives 2 + (500 - 400) / 100 = 3.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec3 eye = gameObject()->position();
  float ppu = pixelsPerUnit();
  return {eye.x + (screen.x - pixelWidth() * 0.5f) / ppu, eye.y + (screen.y - pixelHeight() * 0.5f) / ppu,
          eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 eye = gameObject()->position();
  float ppu = pixelsPerUnit();
  return {(world.x - eye.x) * ppu + pixelWidth() * 0.5f, (world.y - eye.y) * ppu + pixelHeight() * 0.5f,
          world.z - eye.z};
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
  Vec3 origin = ScreenToWorldPoint({screen.x, screen.y, 0});
  return {origin, {0, 0, 1}};
}

// The same mapping as WorldToScreenPoint for x and y, with the eye folded into the offset; the two
// must change together.
Affine2 Camera::WorldToTargetMatrix() const {
  Vec3 eye = gameObject()->position();
  float ppu = pixelsPerUnit();
  return {ppu, 0, 0, ppu, pixelWidth() * 0.5f - eye.x * ppu, pixelHeight() * 0.5f - eye.y * ppu};
}

Rect Camera::viewRect() const {
  Vec3 lo = ScreenToWorldPoint({0, 0, 0});
  Vec3 hi = ScreenToWorldPoint({static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight()), 0});
  return Rect::MinMax(lo.xy(), hi.xy());
}

bool Camera::Sees(const Object& object) const { return LayerMask::Contains(cullingMask, object.layer); }

void Camera::Render() {
  if (RenderDevice* device = Graphics::device()) FrameRenderer::RenderCamera(*this, *device);
}

}  // namespace engine
