#pragma once
// The little tune each card of the memory game plays as it turns: three or four notes of a
// major pentatonic scale on a bell or a marimba, chosen from the card's name, so that every
// picture keeps its own tune when the card list is reordered.
#include <string>

#include "Clip.h"

namespace sfx {

Clip CardTune(const std::string& cardName);

}  // namespace sfx
