#pragma once
// Base of the list items of the color-by-number scene (swatches, tabs, thumbnails): a button
// on the item's object that reports the item's index and data when tapped.
#include <any>
#include <functional>

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
}

namespace Plumwick::PictureColoring {

class ClickableListItem : public engine::Component {
 public:
  int32_t Index = 0;
  std::any Data;
  std::function<void(int32_t index, const std::any& data)> OnListItemClicked;

  engine::ui::Button* uiButton();
  void OnButtonClicked();

 protected:
  void Awake() override;

 private:
  engine::ui::Button* button_ = nullptr;
  bool looked_ = false;
};

}  // namespace Plumwick::PictureColoring
