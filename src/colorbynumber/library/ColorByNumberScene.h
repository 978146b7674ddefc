#pragma once
// The scene "ColorByNumber": the game state, the loading queue, the event bus and the save
// manager on one object, and one canvas with the screens "main" and "game" and the popups.
// The back key walks back through popups and screens; on "main" it returns to "New" through
// the curtain.
namespace engine {
class Scene;
}

#include <string>

namespace Plumwick::PictureColoring {

void BuildColorByNumberScene(engine::Scene& scene);
// Opens this level's game screen as soon as the scene starts (--select level:ID).
void SelectLevelOnStart(const std::string& levelId);

}  // namespace Plumwick::PictureColoring
