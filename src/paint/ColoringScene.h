#pragma once
// The "Coloring" scene: the paint canvas on the picture chosen in the handover object, with
// its tools, palettes, size panel and store popup (see DrawManager.h for the flow). Layout in
// canvas units of the 1080 x 1920 reference; landscape puts the canvas beside the bars.
namespace engine {
class Scene;
}

namespace Plumwick {

void BuildColoringScene(engine::Scene& scene);

}  // namespace Plumwick
