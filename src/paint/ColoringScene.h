#pragma once
// The "Coloring" scene: the paint canvas on the picture chosen in the handover object, with
// its tools, palettes, size panel, store popup and share panel, the camera's zoom and pan
// (CameraZoom, CameraDrag) and the scene's ShareManager (see DrawManager.h for the flow).
// Layout in canvas units of the 1080 x 1920 reference; landscape puts the canvas beside the
// bars.
namespace engine {
class Scene;
}

namespace Plumwick {

void BuildColoringScene(engine::Scene& scene);

}  // namespace Plumwick
