#pragma once
// One colour or glitter swatch of the tool strip. Its image's colour is the colour chosen;
// Index is 2 * i for the glitter swatch of palette colour i and 2 * i + 1 for the plain one,
// so the two are unlocked separately (stored under "UnlockedColors").
#include "engine/core/Ref.h"
#include "paint/PaletteItem.h"

namespace engine::ui {
class Image;
}

namespace Plumwick {

class SelectColor : public PaletteItem {
 public:
  engine::Ref<engine::ui::Image> _image;
  bool isGlitter = false;

  // Advertisement locks apply only when an ad manager exists.
  void LockColor(bool _LockedByCoins, bool _LockedByAds);

 protected:
  const char* UnlockKey() const override;
  bool CanTap() override;
  void Choose() override;
};

}  // namespace Plumwick
