/*
 * Builds a category tab as a white pill with a label and an underline, and recolours these parts
 * when the selection changes. Build creates the objects and stores them in the component's fields;
 * SetText and SetSelected then work through those fields and skip a part that is missing. The tab
 * does not handle clicks here, it just carries the button.
 */
#include "colorbynumber/library/CategoryListItem.h"

#include <algorithm>

#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick::PictureColoring {
namespace {
constexpr float kHeight = 120;
}

engine::Object* CategoryListItem::Build(engine::Object* parent) {
  auto* pill = UiFactory::Image(parent, "CategoryListItem", Place::Centered({260, kHeight}), Shapes::RoundedRect(), Theme::White, kHeight / 2);
  engine::Object* object = pill->gameObject();
  // The pill's colour belongs to SetSelected, so the button's own transition is switched off.
  UiFactory::Button(object, nullptr, nullptr)->transition = engine::ui::Selectable::Transition::None;
  auto* tab = object->AddComponent<CategoryListItem>();
  tab->background = pill;
  tab->normalColor = Theme::Ink;
  tab->selectedColor = Theme::White;
  tab->categoryText = UiFactory::Label(object, "categoryText", Place::Fill(10), C_("pictures", "All"), 54, Theme::Ink);
  // Label and underline let taps through to the pill, which carries the button.
  tab->categoryText->raycastTarget = false;
  tab->underlineObject = UiFactory::Image(object, "underlineObject", Place::At({0.5f, 0}, {0.5f, 0.5f}, {0, 14}, {80, 10}),
                                          Shapes::RoundedRect(), Theme::White, 5);
  tab->underlineObject->raycastTarget = false;
  return object;
}

// Width is 60 units plus 30 per byte of text, at least 220: "All" comes to 150 and gets 220, a
// ten-byte name gets 360.
void CategoryListItem::SetText(const std::string& text) {
  if (categoryText) categoryText->SetText(text);
  // The pill grows with its name so that long names still read.
  if (auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>())
    rect->SetSizeDelta({std::max(220.f, 60.f + 30.f * static_cast<float>(text.size())), kHeight});
}

// Selected means light text on a mint pill, otherwise dark text on white. Until the first call a
// new tab's underline is still active, white on the white pill.
void CategoryListItem::SetSelected(bool selected) {
  selected_ = selected;
  const engine::Color color = selected ? selectedColor : normalColor;
  if (categoryText) categoryText->SetColor(color);
  if (underlineObject) {
    underlineObject->SetColor(color);
    underlineObject->gameObject()->SetActive(selected);
  }
  if (background) background->SetColor(selected ? Theme::Mint : Theme::White);
}

}  // namespace Plumwick::PictureColoring
