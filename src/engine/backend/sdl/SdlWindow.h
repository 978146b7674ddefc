#pragma once
// The platform window and its render device. Windowed: an SDL window with an accelerated,
// vsynced renderer, which follows window resizes by itself, so screenSize() is always the
// current drawable size. Without an accelerated renderer (or with SDL_RENDER_DRIVER=software)
// the device draws into an off-screen surface, as headless, that each Present copies into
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

namespace engine {

class RenderDevice;
class SdlRenderDevice;

struct WindowOptions {
  int width = 540;
  int height = 960;
  bool headless = false;
  bool fullscreen = false;
  std::string title = "Plumwick Art";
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
  Vec2Int size() const;
  // Drawn pixels per window unit: above 1 on a scaled (high-DPI) desktop, where the window
  // asks for its full pixel size so that the picture stays sharp; 1 headless.
  Vec2 pixelScale() const;
  static Vec2 PixelScale(Vec2Int windowSize, Vec2Int drawableSize);
  // Windowed: between full screen (at the desktop's size) and the window; headless: nothing.
  void ToggleFullscreen();
  bool fullscreen() const;
  // Headless: a new off-screen size (render targets keep their pixels). Windowed: asks the
  // window manager for that size; the screen size follows once it is granted.
  bool Resize(int width, int height, std::string* error = nullptr);

 private:
  SdlWindow() = default;
  static bool OpenHeadless(SdlWindow& w, const WindowOptions& options, std::string* error);
  static bool OpenWindowed(SdlWindow& w, const WindowOptions& options, std::string* error);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlRenderDevice> device_;
  bool videoHeld_ = false;
  Vec2Int windowedSize_;  // the size to come back to from full screen
  // Kept here: without a window manager SDL's window flags may not say it.
  bool fullscreen_ = false;
};

}  // namespace engine
