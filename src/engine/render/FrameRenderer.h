#pragma once
// Renders a frame of the world into the current render device.
//
// RenderFrame: resets the device's draw statistics, clears the screen to opaque black, renders
// every enabled camera (those with a target texture first, then those drawing to the
// screen; each group by depth, ties in the order the cameras were enabled), then calls the
// overlay hook on the screen. It does not present. Each camera clears its target as its clear
// flags say, draws the renderers it sees (see Renderer.h for the order), then calls the
// afterCamera hook. The UI toolkit registers both hooks: afterCamera draws canvases rendered
// by a camera, overlay draws screen-space canvases on top of everything.
#include <functional>

namespace engine {

class Camera;
class RenderDevice;
struct RectInt;

class FrameRenderer {
 public:
  // `redraw`: only that part of the screen is drawn again, the rest keeps the last frame's
  // pixels (for a device that keeps them); null: all of it.
  static void RenderFrame(RenderDevice& device, const RectInt* redraw = nullptr);
  // One camera, now, into its target (or the screen); the device's target is restored.
  static void RenderCamera(Camera& camera, RenderDevice& device);

  // A frame the app loop does not draw: settles what rendering would besides drawing (UI
  // layout), so that it leaves the world as a drawn frame would, and marks the screen stale
  // until the next RenderFrame (ScreenCapture then draws it before reading).
  static void SkipFrame();
  static bool screenStale() { return screenStale_; }

  static inline std::function<void(Camera&, RenderDevice&)> afterCamera;
  static inline std::function<void(RenderDevice&)> overlay;
  static inline std::function<void()> settle;

 private:
  static inline bool screenStale_ = false;
};

}  // namespace engine
