#pragma once
// The splash scene (build position 0): the title over a sky, and the progress bar of the
// start-up sequence (SplashManager).
namespace engine {
class Scene;
}

namespace Plumwick {

void BuildSplashScene(engine::Scene& scene);

}  // namespace Plumwick
