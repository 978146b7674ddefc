/*
 * Turns a Cancel press into one step back; a closeTop that returns true keeps leave from running.
 */
#include "shell/BackKey.h"

#include "engine/input/Input.h"
#include "shell/SetDisablePanel.h"

namespace Plumwick {

void BackKey::Update() {
  if (!engine::Input::GetButtonDown("Cancel")) return;
  if (SetDisablePanel::instance && SetDisablePanel::instance->isBlocking()) return;
  Back();
}

void BackKey::Back() {
  if (closeTop && closeTop()) return;
  if (leave) leave();
}

}  // namespace Plumwick
