#pragma once
// The "MemoryGame" scene: the pairs board with its top bar (home, title, music, pause), the
// score, coins and timer, the card grid, the coin burst and the three overlays, plus the
// sound player ("Sound") and the music ("Music") of the scene.
namespace engine {
class Scene;
}

namespace Plumwick::TwoOfAKindGame {

// Seconds per board: enough for a 3-year-old to clear the biggest board (8 pairs) with room
// to spare, short enough that the bar is seen to move.
inline constexpr float SecondsPerBoard = 120;
inline constexpr float ScorePerPair = 10;

void BuildMemoryGameScene(engine::Scene& scene);

}  // namespace Plumwick::TwoOfAKindGame
