#pragma once
// One pattern of the tool strip; Index is its position in SPManager's patterns (stored under
// "UnlockedPattern"). Choosing it binds PatternTex as "_PatterneTex".
#include <memory>

#include "engine/core/Ref.h"
#include "paint/PaletteItem.h"

namespace engine {
class Sprite;
class Texture;
namespace ui {
class Image;
}
}  // namespace engine

namespace Plumwick {

class SelectPattern : public PaletteItem {
 public:
  engine::Ref<engine::ui::Image> PreviewPattern;
  std::shared_ptr<engine::Texture> PatternTex;

  void SetImage(const std::shared_ptr<engine::Sprite>& sprite, bool _LockedByCoins, bool _LockedByAds);

 protected:
  const char* UnlockKey() const override;
  void Choose() override;
};

}  // namespace Plumwick
