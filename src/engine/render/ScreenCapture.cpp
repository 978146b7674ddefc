/*
 * Reads the screen back through the current render device. Capturing to a file builds on the
 * whole-screen image, which in turn builds on the rectangle read, so the redraw of a stale screen
 * and the switch of render target happen in one place.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/io/Files.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Png.h"
#include "engine/render/RenderDevice.h"

namespace engine {

Image ScreenCapture::ReadScreenPixels(RectInt rect) {
  RenderDevice* device = Graphics::device();
  if (!device) return Image(rect.width, rect.height);
  // Taken before the possible redraw, so what gets restored after the read is the caller's target.
  Texture* previous = device->target();
  if (FrameRenderer::screenStale()) FrameRenderer::RenderFrame(*device);
  // The null target stands for the screen here; reading with another target bound would return
  // that target's pixels.
  device->SetTarget(nullptr);
  Image pixels = device->ReadPixels(rect);
  device->SetTarget(previous);
  return pixels;
}

Image ScreenCapture::CaptureScreenshotAsImage() {
  RenderDevice* device = Graphics::device();
  if (!device) return {};
  Vec2Int size = device->screenSize();
  return ReadScreenPixels({0, 0, size.x, size.y});
}

bool ScreenCapture::CaptureScreenshot(const std::string& path, std::string* error) {
  Image screen = CaptureScreenshotAsImage();
  std::vector<uint8_t> png = EncodePng(screen, {.compressionLevel = 3, .fastFilters = true});
  if (png.empty()) {
    if (error) *error = "no screen to capture";
    return false;
  }
  return Files::WriteAllBytes(path, png, error);
}

}  // namespace engine
