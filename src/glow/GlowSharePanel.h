#pragma once
// The snapshot of both glow scenes: its frame ("ShareBordure", the drawing between the bars),
// the camera button ("Takescreenshot", top right of mainPanel) and the share panel, the
// snapshot big on a card with "Save", "Share" and "Draw more" (back to drawing). Portrait
// phones stack them, wide screens put the buttons beside the picture; the card re-fits when
// the screen changes size.
namespace engine {
class Object;
}

namespace Plumwick {

class GlowSnapshot;

// Adds the GlowSnapshot to `controller` and builds its parts; mainPanel is hidden while the
// snapshot is read.
GlowSnapshot* BuildGlowSnapshot(engine::Object* canvas, engine::Object* controller, engine::Object* mainPanel);

}  // namespace Plumwick
