#pragma once
// One tab of the library's category row ("All" and the category names): a pill that fills
// with colour and shows its underline when selected.
#include <string>

#include "colorbynumber/framework/ClickableListItem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Plumwick::PictureColoring {

class CategoryListItem : public ClickableListItem {
 public:
  engine::Ref<engine::ui::Text> categoryText;
  engine::Ref<engine::ui::Image> underlineObject;
  engine::Ref<engine::ui::Image> background;
  engine::Color normalColor = engine::Color::white();
  engine::Color selectedColor = engine::Color::white();

  void SetText(const std::string& text);
  void SetSelected(bool selected);
  bool IsSelected() const { return selected_; }

  static engine::Object* Build(engine::Object* parent);

 private:
  bool selected_ = false;
};

}  // namespace Plumwick::PictureColoring
