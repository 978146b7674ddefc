/*
 * Connects the button on the item's object to the item's callback, which gets Index and Data as
 * they are at the moment of the tap.
 */
#include "colorbynumber/framework/ClickableListItem.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Plumwick::PictureColoring {

engine::ui::Button* ClickableListItem::uiButton() {
  // A separate flag, so that a missing button is also remembered and not searched for again.
  if (!looked_) {
    looked_ = true;
    button_ = gameObject()->GetComponent<engine::ui::Button>();
  }
  return button_;
}

void ClickableListItem::Awake() {
  if (engine::ui::Button* button = uiButton())
    button->onClick.AddListener([this] { OnButtonClicked(); }, this);
  else
    engine::Log::Error("[ClickableListItem] The object " + gameObject()->name + " has no Button component.");
}

void ClickableListItem::OnButtonClicked() {
  // Looked up at each tap, so the callback may be set after Awake.
  if (OnListItemClicked)
    OnListItemClicked(Index, Data);
  else
    engine::Log::Error("[ClickableListItem] OnListItemClicked has not been set on object " + gameObject()->name);
}

}  // namespace Plumwick::PictureColoring
