/*
 * Builds the veil and the card as separate children of the popup's object and wires both to the
 * popup: a tap on the veil calls Hide, and the card becomes the animContainer that Popup::Show
 * scales.
 */
#include "colorbynumber/framework/PopupCard.h"

#include "colorbynumber/framework/Popup.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick::PictureColoring {

engine::Object* PopupCard::Build(Popup* popup, engine::Vec2 size) {
  engine::Object* object = popup->gameObject();
  engine::Ref<Popup> self(popup);
  UiFactory::Veil(object, "Veil", Theme::Dim, [self] {
    // The flag that CloseActivePopup checks for the back key governs the veil as well.
    if (self && self->canAndroidBackClosePopup) self->Hide(true);
  }, popup);
  engine::Object* card = UiFactory::Rect(object, "Card", Place::Centered(size))->gameObject();
  UiFactory::Shadow(card, Place::Fill(), Theme::CardRadius);
  auto* face = UiFactory::Image(card, "Face", Place::Fill(), Shapes::RoundedRect(), Theme::Cream, Theme::CardRadius);
  // The card takes its own taps, so they never reach the veil.
  UiFactory::Button(face->gameObject(), nullptr, nullptr)->transition = engine::ui::Selectable::Transition::None;
  // Only the card is scaled, not the veil behind it. Left null, this would make Popup::Show fall
  // back to a plain fade.
  popup->animContainer = card->GetComponent<engine::ui::RectTransform>();
  return face->gameObject();
}

}  // namespace Plumwick::PictureColoring
