#pragma once
// An orthographic 2D camera looking along +z from its object's position. orthographicSize is
// half the view height in world units; the view width follows the aspect of the target (its
// targetTexture, or the screen). Screen points are target pixels with the origin at the
// bottom-left; their z is the distance from the camera plane.
//
// Every enabled camera renders once per frame (FrameRenderer), into targetTexture or the
// screen; Render() renders it once more on demand. Camera::main() is the first camera,
// in the order they were enabled, that is enabled and tagged "MainCamera".
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Ray.h"

namespace engine {

class Object;
class Texture;

// Depth-only and nothing both keep what the target holds (there is no depth buffer in 2D).
enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  float orthographicSize = 5;
  float depth = 0;
  uint32_t cullingMask = LayerMask::Everything;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor = Color::black();
  std::shared_ptr<Texture> targetTexture;

  static Camera* main();
  static const std::vector<Camera*>& allCameras();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Ray ScreenPointToRay(Vec3 screen) const;

  // World units to target pixels.
  Affine2 WorldToTargetMatrix() const;
  // The world rectangle the camera sees.
  Rect viewRect() const;
  bool Sees(const Object& object) const;

  // Renders now into targetTexture (or the screen); does nothing without a render device.
  void Render();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float pixelsPerUnit() const;
};

}  // namespace engine
