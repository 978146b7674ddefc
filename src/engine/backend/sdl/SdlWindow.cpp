#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>

#include <algorithm>
#include <string>

#include "engine/backend/sdl/SdlRenderDevice.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

// Returns false in every case, so a bool function can report and leave in one statement. SDL's
// last error goes in brackets when there is one, and error may be null.
bool Fail(std::string* error, const std::string& reason) {
  const std::string why = SDL_GetError();
  if (error) *error = why.empty() ? reason : reason + " (" + why + ")";
  return false;
}

// The size a window opens at (see WindowOptions).
Vec2Int WindowSizeFor(const WindowOptions& options) {
  int width = options.width, height = options.height;
  bool fit = options.fitToDisplay;
  SDL_Rect usable{};
  // SDL returns 0 on success. An empty area counts as unknown, so no window is ever scaled down to
  // it.
  const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0;
  // One missing side discards the other too: 800 x 0 opens at a default size, not 800 wide.
  if (width <= 0 || height <= 0) {
    const bool landscape = known && usable.w > usable.h;
    width = landscape ? 1280 : 540;
    height = landscape ? 800 : 960;
    fit = true;
  }
  if (!fit || !known) return {width, height};
  // The 1.0 keeps a small window from growing. For 1280 x 800 on a usable 1280 x 720 the
  // candidates are 1, 0.9 and 0.81, so the width becomes 1036.
  const double scale = std::min({1.0, usable.w * 0.9 / width, usable.h * 0.9 / height});
  return {std::max(64, static_cast<int>(width * scale)), std::max(64, static_cast<int>(height * scale))};
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowOptions& options, std::string* error) {
  // The driver hint must be set before the video subsystem starts; the dummy driver needs no
  // display, any other one needs a real one.
  if (options.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  else SDL_ResetHint(SDL_HINT_VIDEODRIVER);
#if defined(__linux__) && !defined(__ANDROID__)
  // Without a display server, probing for one only prints the probes' own complaints.
  if (!options.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    if (error) *error = "no display available; try --headless";
    return nullptr;
  }
#endif
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Fail(error, options.headless ? "cannot start SDL video" : "no display available; try --headless");
    return nullptr;
  }
  // From here on the destructor has to balance the init, also for the failing returns below.
  w->videoHeld_ = true;
  // Without a display SDL falls back to drivers that show nothing; a window there would be
  // a run nobody can see.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!options.headless && (driver == "offscreen" || driver == "dummy")) {
    if (error) *error = "no display available; try --headless";
    return nullptr;
  }
  bool opened = options.headless ? OpenHeadless(*w, options, error) : OpenWindowed(*w, options, error);
  if (!opened) return nullptr;
  // Graphics is handed a plain pointer while w keeps ownership, which is why the destructor
  // withdraws it before the device goes.
  Graphics::SetDevice(w->device_.get());
  return w;
}

bool SdlWindow::OpenHeadless(SdlWindow& w, const WindowOptions& options, std::string* error) {
  // Each side falls back by itself, unlike in a window: 800 x 0 gives 800 x 960.
  const int width = options.width > 0 ? options.width : 540, height = options.height > 0 ? options.height : 960;
  w.device_ = SdlRenderDevice::CreateOffscreen(width, height, false, error);
  return w.device_ != nullptr;
}

// An "accelerated" renderer over OpenGL that a CPU rasterises (Mesa's llvmpipe and softpipe on
// a machine without a usable GPU) draws our frames several times slower than the software
// renderer, which then takes its place; a driver named in SDL_RENDER_DRIVER is kept as asked.
bool SdlWindow::RasterisesInSoftware(const SDL_RendererInfo& info) {
  const std::string driver = info.name ? info.name : "";
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if ((asked && *asked) || driver.rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext()) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = glGetString ? glGetString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string renderer = reinterpret_cast<const char*>(name);
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (renderer.find(software) != std::string::npos) {
      Log::Info("The window draws with the software renderer: OpenGL here is " + renderer);
      // Nor through OpenGL to the window: the system's own window surface shows a frame (or
      // the part of it that changed) for a fraction of the cost.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      return true;
    }
  return false;
}

bool SdlWindow::OpenWindowed(SdlWindow& w, const WindowOptions& options, std::string* error) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  const Vec2Int size = WindowSizeFor(options);
  w.window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags);
  if (!w.window_) return Fail(error, "cannot open a window");
  w.windowedSize_ = {std::max(1, options.width), std::max(1, options.height)};
  w.fullscreen_ = options.fullscreen;
  Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (options.vsync) accelerated |= SDL_RENDERER_PRESENTVSYNC;
  // The render driver hint may name the software renderer whatever the flags ask for.
  SDL_Renderer* renderer = SDL_CreateRenderer(w.window_, -1, accelerated);
  SDL_RendererInfo info{};
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE) &&
      !RasterisesInSoftware(info)) {
    w.device_ = std::make_unique<SdlRenderDevice>(renderer, true);
    return true;
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  w.device_ = SdlRenderDevice::CreateForWindowSurface(w.window_, error);
  return w.device_ != nullptr || Fail(error, "cannot create a renderer for the window");
}

SdlWindow::~SdlWindow() {
  // Another window may have installed its device since, and that one must stay current.
  if (device_ && Graphics::device() == device_.get()) Graphics::SetDevice(nullptr);
  device_.reset();
  if (window_) SDL_DestroyWindow(window_);
  if (videoHeld_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

RenderDevice& SdlWindow::device() { return *device_; }

// Reads the flag back from the renderer, so it tells what was granted rather than what was asked
// for. A failed query counts as off.
bool SdlWindow::vsync() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(device_->renderer(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

void SdlWindow::SetVSync(bool on) {
  if (window_) SDL_RenderSetVSync(device_->renderer(), on ? 1 : 0);
}

Vec2Int SdlWindow::size() const { return device_->screenSize(); }

// A 1080 x 1920 drawable in a 540 x 960 window gives 2 on both axes. An empty side on either gives
// 1 x 1 instead of a division by zero.
Vec2 SdlWindow::PixelScale(Vec2Int window, Vec2Int drawable) {
  if (window.x <= 0 || window.y <= 0 || drawable.x <= 0 || drawable.y <= 0) return {1, 1};
  return {static_cast<float>(drawable.x) / window.x, static_cast<float>(drawable.y) / window.y};
}

Vec2 SdlWindow::pixelScale() const {
  if (!window_) return {1, 1};
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return PixelScale({w, h}, device_->screenSize());
}

void SdlWindow::ToggleFullscreen() {
  if (!window_) return;
  const bool leaving = fullscreen_;
  // Read before the switch, while the window still has its own size.
  if (!leaving) SDL_GetWindowSize(window_, &windowedSize_.x, &windowedSize_.y);
  // A refused switch leaves fullscreen_ as it was, so the next toggle tries the same direction
  // again.
  if (SDL_SetWindowFullscreen(window_, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
  fullscreen_ = !leaving;
  // Without a window manager (a bare X server) nothing restores the window's own size.
  if (leaving) SDL_SetWindowSize(window_, windowedSize_.x, windowedSize_.y);
}

bool SdlWindow::fullscreen() const { return fullscreen_; }

Vec2Int SdlWindow::windowSize() const {
  // SDL_WINDOW_FULLSCREEN is one of the bits of SDL_WINDOW_FULLSCREEN_DESKTOP, so this test
  // catches desktop full screen too.
  if (!window_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED))) return {};
  Vec2Int size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

bool SdlWindow::Resize(int width, int height, std::string* error) {
  width = std::max(1, width);
  height = std::max(1, height);
  // Only the off-screen path can report failure; the windowed one returns true without waiting for
  // the window manager's answer.
  if (!window_) return device_->ResizeOffscreen(width, height, error);
  SDL_SetWindowSize(window_, width, height);
  return true;
}

}  // namespace engine
