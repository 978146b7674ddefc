/*
 * Fills a translated message with a permission's name, once while building the card and again at
 * each showing, so the name from an earlier showing does not linger.
 */
#include "colorbynumber/game/PermissionsPopup.h"

#include "colorbynumber/framework/PopupCard.h"
#include "colorbynumber/game/ButtonSound.h"
#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick::PictureColoring {

// The sentence is translated before the name goes in, so a translation may put {0} wherever its
// grammar needs it. Only the first {0} is replaced, and a translation without one is returned as
// it is.
std::string PermissionsPopup::MessageFor(const std::string& permission) {
  std::string text = _(Message);
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, _(permission.c_str()));
  return text;
}

PermissionsPopup* PermissionsPopup::Build(engine::Object* parent) {
  engine::Object* object = UiFactory::Rect(parent, "PermissionsPopup", Place::Fill())->gameObject();
  auto* popup = object->AddComponent<PermissionsPopup>();
  engine::Object* face = PopupCard::Build(popup, {880, 900});
  UiFactory::Icon(face, "Icon", "gallery", Place::At({0.5f, 1}, {0.5f, 1}, {0, -40}, {150, 150}));
  popup->messageText = UiFactory::Label(face, "messageText", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 10}, {-100, -440}},
                                        MessageFor(N_("Storage")), 44, Theme::Ink, engine::ui::TextAnchor::MiddleCenter, false);
  engine::Ref<PermissionsPopup> self(popup);
  auto* ok = UiFactory::RoundButton(face, "OK", Place::At({0.5f, 0}, {0.5f, 0}, {0, 40}, {170, 170}), Theme::Mint, "done",
                                    [self] { if (self) self->Hide(false); }, popup);
  ok->gameObject()->AddComponent<ButtonSound>()->soundId = "button_click";
  return popup;
}

void PermissionsPopup::OnShowing(const ObjectList& inData) {
  Popup::OnShowing(inData);
  // The pointer form of any_cast gives null instead of throwing when the entry is not a
  // std::string, a const char* included; both that and empty data fall back to Storage.
  const std::string* permission = inData.empty() ? nullptr : std::any_cast<std::string>(&inData[0]);
  if (messageText) messageText->SetText(MessageFor(permission ? *permission : N_("Storage")));
}

}  // namespace Plumwick::PictureColoring
