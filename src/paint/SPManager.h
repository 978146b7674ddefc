#pragma once
// The paint scene's catalog of patterns and stickers, in palette order, with the shipped lock
// of each entry (scene data, filled by the scene builder from the content folders). One per
// scene; Awake publishes `instance`. The palettes clear an entry's LockedByAds in memory
// when no ad manager exists.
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

  std::vector<Stickers> stickers;
  std::vector<Patterns> patterns;

 protected:
  void Awake() override { instance = this; }
};

}  // namespace Plumwick
