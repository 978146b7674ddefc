#pragma once
// The home scene "New" (build position 1): the main page, the three picture lists, the
// settings, rate, more-games and not-enough-coins panels, the coin counter, and GameManager
// wired to all of them. Every object a script or test looks for carries the name the home
// menu's fields and handlers give it ("HomePage", "FullColoring", "ScrollRectImage",
// "Image 3", "playButton", "unlockCoinsButton", "NotEnoughCoinsPopup", "SoundButton", ...).
namespace engine {
class Scene;
}

namespace Plumwick {

void BuildHomeScene(engine::Scene& scene);
// Reads what the home scene shows first (its pictures, icons and fonts) ahead of time.
void WarmUpHomeScene();

}  // namespace Plumwick
