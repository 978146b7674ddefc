/*
 * Keeps IsSelected and the outline's visibility in step; the flag changes even when no outline is
 * set.
 */
#include "shell/widgets/ButtonSelctHandler.h"

#include "engine/core/Object.h"

namespace Plumwick {

void ButtonSelctHandler::Awake() {
  if (!instance) instance = this;
}

void ButtonSelctHandler::OnSelect(int, int) {
  IsSelected = true;
  if (Outline) Outline->SetActive(true);
}

void ButtonSelctHandler::OnDeselect(int, int) {
  IsSelected = false;
  if (Outline) Outline->SetActive(false);
}

}  // namespace Plumwick
