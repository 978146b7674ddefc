#pragma once
// The "MemoryGame" scene: the pairs board with its top bar (home, title, music, pause), the
// score, coins and timer, the card grid, the coin burst and the three overlays, plus the
// sound player ("Sound") and the music ("Music") of the scene.
namespace engine {
class Scene;
}

namespace Plumwick::TwoOfAKindGame {

void BuildMemoryGameScene(engine::Scene& scene);

}  // namespace Plumwick::TwoOfAKindGame
