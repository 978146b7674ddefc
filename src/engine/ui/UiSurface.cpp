/*
 * Answers what a root canvas draws into, from its render mode and its camera.
 */
#include "engine/ui/UiSurface.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

// A camera canvas takes its camera's pixel size; without a camera it falls back to the screen,
// like the other modes.
Vec2Int UiSurface::SizeFor(const Canvas& root) {
  if (root.renderMode == RenderMode::ScreenSpaceCamera)
    if (const Camera* camera = root.worldCamera.get()) return {camera->pixelWidth(), camera->pixelHeight()};
  return Screen::size();
}

bool UiSurface::DrawsToScreen(const Canvas& root) {
  if (root.renderMode == RenderMode::ScreenSpaceOverlay) return true;
  const Camera* camera = root.worldCamera.get();
  return camera && !camera->targetTexture;
}

BlendMode UiSurface::BlendOf(const Material* material) { return material ? material->blendMode : BlendMode::Alpha; }

}  // namespace engine::ui
