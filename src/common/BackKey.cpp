#include "common/BackKey.h"

#include "common/SetDisablePanel.h"
#include "engine/input/Input.h"

namespace Plumwick {

void BackKey::Update() {
  if (!engine::Input::GetButtonDown("Cancel")) return;
  if (SetDisablePanel::instance && SetDisablePanel::instance->isBlocking()) return;
  if (OverlayTakesIt()) return;
  Back();
}

void BackKey::Back() {
  if (closeTop && closeTop()) return;
  if (leave) leave();
}

}  // namespace Plumwick
