/*
 * Gives renderers their material's values, with fallbacks when there is no material, and sends the
 * filled buffer to the device.
 */
#include "engine/render/Renderer.h"

#include "engine/render/DrawBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

BlendMode Renderer::blendMode() const { return material ? material->blendMode : BlendMode::Alpha; }

Color Renderer::materialColor() const { return material ? material->color() : Color::white(); }

// The pointer is borrowed: it stays valid only while the material or another owner holds the
// texture.
Texture* Renderer::materialTexture() const { return material ? material->mainTexture().get() : nullptr; }

void Renderer::Submit(RenderContext& context, Texture* texture) const {
  if (context.buffer.indices.empty()) return;
  context.device.DrawGeometry(texture, context.buffer.vertices, context.buffer.indices, blendMode());
}

}  // namespace engine
