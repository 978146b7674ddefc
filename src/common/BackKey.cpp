#include "common/BackKey.h"

#include "common/SetDisablePanel.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Plumwick {

void BackKey::Update() {
  if (!engine::Input::GetButtonDown("Cancel")) return;
  if (SetDisablePanel::instance && SetDisablePanel::instance->isBlocking()) return;
  if (OverlayTakesIt()) return;
  Back();
}

bool BackKey::OverlayTakesIt() {
  // The first handler to ask in the frame closes the question; the others hear that too.
  static long answeredFrame = -1;
  if (answeredFrame != engine::Time::frameCount && engine::Input::GetButtonDown("Cancel") && closeQuestion &&
      closeQuestion())
    answeredFrame = engine::Time::frameCount;
  if (answeredFrame == engine::Time::frameCount) return true;
  return overlayTakesIt && overlayTakesIt();
}

void BackKey::Back() {
  if (closeTop && closeTop()) return;
  if (leave) leave();
}

}  // namespace Plumwick
