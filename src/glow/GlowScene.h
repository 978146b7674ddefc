#pragma once
// The "Glow" scene: tracing the chosen glow picture with neon strokes (GlowManager).
namespace engine {
class Scene;
}

namespace Plumwick {

void BuildGlowScene(engine::Scene& scene);

}  // namespace Plumwick
