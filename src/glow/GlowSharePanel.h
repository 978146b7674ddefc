#pragma once
// The share panel of the glow line canvas: the snapshot big on a card, with "Save", "Share"
// and "Draw more" (back to drawing). Portrait phones stack them, wide screens put the buttons
// beside the picture; the card re-fits when the screen changes size.
namespace engine {
class Object;
}

namespace Plumwick {

class LineCreator;

void BuildGlowSharePanel(engine::Object* canvas, LineCreator& creator);

}  // namespace Plumwick
