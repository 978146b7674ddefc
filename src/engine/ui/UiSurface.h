#pragma once
// Where canvases meet the renderer: the size of what a canvas draws into, whether it draws to
// the screen (and so takes pointer input), and the blend mode of a UI material.
#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"

namespace engine {
class Material;
}

namespace engine::ui {

class Canvas;

class UiSurface {
 public:
  static Vec2Int SizeFor(const Canvas& root);
  static bool DrawsToScreen(const Canvas& root);
  static BlendMode BlendOf(const Material* material);
};

}  // namespace engine::ui
