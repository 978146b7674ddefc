#pragma once
// Base of every component that draws in the world: sprites, meshes, lines, particles.
// The frame renderer asks each enabled renderer on an active object, for every camera whose
// culling mask holds the object's layer and whose view overlaps bounds(), to Draw.
// Draw order per camera: sortingOrder ascending, then world z descending (farther first),
// then tree order.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Camera;
class Material;
class Texture;
struct DrawBuffer;

// What a renderer draws with: the device (its target set, its clip cleared), the camera,
// the camera's world-to-target-pixels transform and the frame's geometry scratch.
struct RenderContext {
  RenderDevice& device;
  const Camera& camera;
  Affine2 worldToTarget;
  DrawBuffer& buffer;
};

class Renderer : public Component {
 public:
  int sortingOrder = 0;
  std::shared_ptr<Material> material;

  // World-space bounding rectangle: culling, and where an app script finds the object.
  virtual Rect bounds() const = 0;
  virtual void Draw(RenderContext& context) = 0;

 protected:
  // The material's blend mode, Alpha without a material.
  BlendMode blendMode() const;
  // The material's "_Color", white without a material.
  Color materialColor() const;
  // The material's "_MainTex" (null without one).
  Texture* materialTexture() const;
  // Hands the context's buffer to the device with this renderer's blend mode.
  void Submit(RenderContext& context, Texture* texture) const;
};

}  // namespace engine
