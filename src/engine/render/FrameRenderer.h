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

class FrameRenderer {
 public:
  static void RenderFrame(RenderDevice& device);
  // One camera, now, into its target (or the screen); the device's target is restored.
  static void RenderCamera(Camera& camera, RenderDevice& device);

  // What a frame's rendering settles besides drawing (UI layout), for a frame that is not
  // drawn, so that it leaves the world as a drawn one would.
  static void Settle();

  static inline std::function<void(Camera&, RenderDevice&)> afterCamera;
  static inline std::function<void(RenderDevice&)> overlay;
  static inline std::function<void()> settle;
};

}  // namespace engine
