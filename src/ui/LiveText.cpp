/*
 * Ties a label to a source string and translates it again on every language change.
 */
#include "ui/LiveText.h"

#include "common/Language.h"
#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Plumwick {

engine::ui::Text* LiveText::On(engine::ui::Text* label, const char* text) {
  auto* live = label->gameObject()->AddComponent<LiveText>();
  // Only the pointer is kept, so the string must outlive the component.
  live->text_ = text;
  live->Show();
  Language::changed.Add([live] { live->Show(); }, live);
  return label;
}

void LiveText::Show() {
  if (auto* label = GetComponent<engine::ui::Text>()) label->SetText(_(text_));
}

}  // namespace Plumwick
