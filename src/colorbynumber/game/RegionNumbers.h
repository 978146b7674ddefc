#pragma once
// The numbers in the uncoloured regions of the game picture, so a child sees where each
// colour goes. A region shows its number at its anchor (numberX, numberY) when the number
// would be at least MinScreenHeight screen pixels high at the current zoom; the number goes
// once the region is coloured. Labels are pooled, made only for regions in view, and laid
// out again only when the picture moved, zoomed or changed. The settings can hide them all.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace Plumwick::PictureColoring {

class PictureArea;

class RegionNumbers : public engine::Component {
 public:
  static constexpr float MinScreenHeight = 12;
  static constexpr size_t MaxLabels = 250;
  static constexpr const char* SettingKey = "CbnShowNumbers";

  engine::Ref<PictureArea> pictureArea;

  static bool Visible();
  static void SetVisible(bool visible);
  size_t ShownCount() const { return shown_; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::ui::Text* Label(size_t index);
  void HideFrom(size_t index);

  engine::Ref<engine::Object> layer_;
  std::vector<engine::Ref<engine::ui::Text>> labels_;
  size_t shown_ = 0;
  engine::Affine2 laidOutFor_;
  size_t coloredFor_ = static_cast<size_t>(-1);
  const void* levelFor_ = nullptr;
  bool visibleFor_ = false;
};

}  // namespace Plumwick::PictureColoring
