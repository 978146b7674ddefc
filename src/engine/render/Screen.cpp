/*
 * Reports the screen size from the graphics device, or from a stored size while there is none. The
 * safe area is the full screen unless one has been set.
 */
#include "engine/render/Screen.h"

#include <optional>

#include "engine/render/Graphics.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

Vec2Int g_sizeWithoutDevice{1080, 1920};
std::optional<Rect> g_safeArea;

}  // namespace

Vec2Int Screen::size() {
  RenderDevice* device = Graphics::device();
  return device ? device->screenSize() : g_sizeWithoutDevice;
}

int Screen::width() { return size().x; }
int Screen::height() { return size().y; }

Rect Screen::safeArea() {
  if (g_safeArea) return *g_safeArea;
  Vec2Int s = size();
  return {0, 0, static_cast<float>(s.x), static_cast<float>(s.y)};
}

// Copies the rectangle, so the pointer need only be valid during the call; null restores the full
// screen.
void Screen::SetSafeArea(const Rect* area) {
  if (area) g_safeArea = *area;
  else g_safeArea.reset();
}

void Screen::SetSizeWithoutDevice(int width, int height) { g_sizeWithoutDevice = {width, height}; }

}  // namespace engine
