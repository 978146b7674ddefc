#pragma once
// The platform window and its render device. Windowed: an SDL window with an accelerated,
// vsynced renderer, which follows window resizes by itself, so screenSize() is always the
// current drawable size. Without an accelerated renderer (or with SDL_RENDER_DRIVER=software,
// or when OpenGL is rasterised on the CPU, which the software renderer outruns) the device draws into an off-screen surface, as headless, that each Present copies into
// the window; its screenSize() follows the window from the frame after a resize.
// Headless: SDL's "dummy" video driver and the software renderer drawing into an off-screen
// surface; there is no SDL_Window (window() is null) and Resize changes the surface.
//
// Create makes the new window's device the current Graphics::device(); destroying the window
// clears it again if it still is. SDL's video subsystem is held for the window's life.
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_RendererInfo;

namespace engine {

class RenderDevice;
class SdlRenderDevice;

struct WindowOptions {
  // 0 x 0: a size that suits the screen (landscape on a landscape screen, else portrait), at
  // most about 90% of its usable area. Headless: the off-screen size, 540 x 960 by default.
  int width = 0;
  int height = 0;
  bool fitToDisplay = false;  // a window of the given size shrinks (keeping its shape) to fit

  bool headless = false;
  bool fullscreen = false;
  std::string title;  // the app gives its own name
  bool vsync = true;
};

class SdlWindow {
 public:
  // Null, with a one-line reason in error, when no window can be opened (no display, no
  // renderer). Never aborts.
  static std::unique_ptr<SdlWindow> Create(const WindowOptions& options, std::string* error = nullptr);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  RenderDevice& device();
  SDL_Window* window() const { return window_; }
  bool headless() const { return window_ == nullptr; }
  bool vsync() const;
  // Asks the renderer to wait (or not) for the display's vertical sync, where it can.
  void SetVSync(bool on);
  Vec2Int size() const;
  // Drawn pixels per window unit: above 1 on a scaled (high-DPI) desktop, where the window
  // asks for its full pixel size so that the picture stays sharp; 1 headless.
  Vec2 pixelScale() const;
  static Vec2 PixelScale(Vec2Int windowSize, Vec2Int drawableSize);
  // Windowed: between full screen (at the desktop's size) and the window; headless: nothing.
  void ToggleFullscreen();
  bool fullscreen() const;
  // The window's size in window units, or 0 x 0 headless or full screen (nothing to remember).
  Vec2Int windowSize() const;
  // Headless: a new off-screen size (render targets keep their pixels). Windowed: asks the
  // window manager for that size; the screen size follows once it is granted.
  bool Resize(int width, int height, std::string* error = nullptr);

 private:
  SdlWindow() = default;
  static bool OpenHeadless(SdlWindow& w, const WindowOptions& options, std::string* error);
  static bool OpenWindowed(SdlWindow& w, const WindowOptions& options, std::string* error);
  static bool RasterisesInSoftware(const SDL_RendererInfo& info);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlRenderDevice> device_;
  bool videoHeld_ = false;
  Vec2Int windowedSize_;  // the size to come back to from full screen
  // Kept here: without a window manager SDL's window flags may not say it.
  bool fullscreen_ = false;
};

}  // namespace engine
