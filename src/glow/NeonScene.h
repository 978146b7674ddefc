#pragma once
// The "Neon" scene: free glow drawing (LineCreator) on the night canvas.
namespace engine {
class Scene;
}

namespace Plumwick {

void BuildNeonScene(engine::Scene& scene);

}  // namespace Plumwick
