/*
 * Moves the sprites waiting in one shared list to the end of a catalog list, unlocked, and empties
 * it.
 */
#include "paint/SPManager.h"

namespace Plumwick {

void SPManager::AddToStickers() { MoveSpritesInto(stickers); }

void SPManager::AddToPatterns() { MoveSpritesInto(patterns); }

void SPManager::MoveSpritesInto(std::vector<Entry>& list) {
  for (auto& sprite : SpritesStickerOrPattern) list.push_back({sprite, false, false});
  SpritesStickerOrPattern.clear();
}

}  // namespace Plumwick
