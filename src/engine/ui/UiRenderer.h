#pragma once
// Draws the canvases. Installed on the frame renderer's hooks when the first canvas is
// enabled: the overlay hook draws screen-space canvases over every camera, the afterCamera
// hook draws the canvases a camera renders into its target.
//
// Per canvas layer (ascending sortingOrder), each frame:
//   1. walk the graphics in hierarchy order (CanvasWalker), skipping invisible ones and
//      those entirely outside their mask's clip rectangle or the target;
//   2. take each graphic's cached world mesh (rebuilt only when its mesh, world matrix or
//      tint changed), its vertices and indices from one build of the mesh; should building a
//      later graphic's mesh have outdated an earlier one's (a text atlas repack), the layer
//      is walked once more, so what is drawn is always one current build per graphic;
//   3. group them into batches of one texture, blend mode and clip rectangle; a graphic may
//      join an earlier batch when it overlaps nothing drawn after that batch, so rows of
//      icons between thumbnails still share one draw;
//   4. send each batch's meshes to the device, which joins them into one draw.
// A steady frame allocates nothing: every list keeps its capacity.
namespace engine {
class Camera;
class RenderDevice;
}  // namespace engine

namespace engine::ui {

class Canvas;

class UiRenderer {
 public:
  static void Install();
  static void RenderOverlay(RenderDevice& device);
  static void RenderForCamera(Camera& camera, RenderDevice& device);
  // One canvas layer into the device's current target.
  static void RenderLayer(Canvas& layer, RenderDevice& device);
};

}  // namespace engine::ui
