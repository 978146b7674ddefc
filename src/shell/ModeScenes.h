#pragma once
// Minimal scenes for the modes that later work fills in ("Glow", "Neon", "FireWorks",
// "ColorByNumber"): the mode's colour and icon, the chosen glow picture in
// "Glow", a `HomeBack` button, and the curtain opening when the scene starts, so that every
// scene change of the app already works end to end.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Scene;
}

namespace Plumwick {

struct ModeSceneLook {
  std::string title;
  std::string icon;  // ui/icons/<icon>.png
  engine::Color background;
  bool showsGlowPicture = false;
};

void BuildMinimalModeScene(engine::Scene& scene, const ModeSceneLook& look);

}  // namespace Plumwick
