#pragma once
// One swatch of the colour list: a disc of the palette colour with its number. The selected
// swatch stands up out of the row and wears a ring; a completed colour leaves the list.
#include "colorbynumber/framework/ClickableListItem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Plumwick::PictureColoring {

class ColorListItem : public ClickableListItem {
 public:
  static constexpr float SelectedLift = 40;

  engine::Ref<engine::Object> face;  // the part that rises when selected
  engine::Ref<engine::ui::Image> colorImage;
  engine::Ref<engine::ui::Text> numberText;
  engine::Ref<engine::Object> completedObj;
  engine::Ref<engine::Object> selectedObj;

  void Setup(engine::Color color, int32_t number);
  void SetSelected(bool selected);
  void SetCompleted();
  bool IsSelected() const { return selected_; }

  // The swatch template.
  static engine::Object* Build(engine::Object* parent);

 private:
  bool selected_ = false;
};

}  // namespace Plumwick::PictureColoring
