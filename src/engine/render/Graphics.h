#pragma once
// The current render device and the texture copies the app asks for. The platform window
// sets the device when it opens and clears it when it closes; without one, operations that
// need the GPU do nothing (and say so through their result).
#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Material;
class Texture;

class Graphics {
 public:
  static RenderDevice* device();
  static void SetDevice(RenderDevice* device);

  // Draws source stretched over the whole of destination (a render target; null = the
  // screen; anything else draws nothing), replacing its pixels. The device's previous target
  // is restored afterwards.
  static void Blit(Texture* source, Texture* destination);
  // The same through a material: its shader renders when it has one; otherwise source (or,
  // when null, the material's main texture) is drawn tinted by the material's colour in its
  // blend mode.
  static void Blit(Texture* source, Texture* destination, const Material& material);
  // Copies every pixel of source into destination of the same size: CPU pixels to CPU
  // pixels (then Apply), a render target read back into CPU pixels, or anything drawn into
  // a render target. False when the sizes differ or a render target is involved without a
  // device.
  static bool CopyTexture(Texture& source, Texture& destination);

  // One rectangle of the current target's pixels showing the whole texture (untextured when
  // texture is null).
  static void DrawTexture(RenderDevice& device, const Rect& pixels, Texture* texture, Color color = Color::white(),
                          BlendMode blend = BlendMode::Alpha);
};

}  // namespace engine
