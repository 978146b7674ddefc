#pragma once
// The paint scene's catalog of patterns and stickers, in palette order, with the shipped lock
// of each entry (scene data). One per scene; Awake publishes `instance`. The palettes clear an
// entry's LockedByAds in memory when no ad manager exists.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace Plumwick {

class SPManager : public engine::Component {
 public:
  struct Entry {
    std::shared_ptr<engine::Sprite> Icon;
    bool LockedByCoins = false;
    bool LockedByAds = false;
  };
  using Stickers = Entry;
  using Patterns = Entry;

  static inline engine::Ref<SPManager> instance;

  // Authoring input of AddToStickers / AddToPatterns.
  std::vector<std::shared_ptr<engine::Sprite>> SpritesStickerOrPattern;
  std::vector<Stickers> stickers;
  std::vector<Patterns> patterns;

  // Authoring: appends an unlocked entry for every sprite of SpritesStickerOrPattern, then
  // empties it.
  void AddToStickers();
  void AddToPatterns();

 protected:
  void Awake() override { instance = this; }

 private:
  void MoveSpritesInto(std::vector<Entry>& list);
};

}  // namespace Plumwick
