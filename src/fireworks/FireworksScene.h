#pragma once
// The "FireWorks" scene: drawing lines that fly as fireworks (FireworksManager).
namespace engine {
class Scene;
}

namespace Plumwick {

void BuildFireworksScene(engine::Scene& scene);

}  // namespace Plumwick
