#include "common/BackKey.h"

#include "common/SetDisablePanel.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Plumwick {
namespace {

long g_modalTookIt = -1;

}  // namespace

bool BackKey::OverlayTakesIt() {
  if (modalsOpen > 0) return true;
  // The first handler to ask in the frame closes the question; the others hear that too.
  if (g_modalTookIt != engine::Time::frameCount && engine::Input::GetButtonDown("Cancel") && closeQuestion &&
      closeQuestion())
    ModalTookIt();
  return g_modalTookIt == engine::Time::frameCount || (overlayTakesIt && overlayTakesIt());
}

void BackKey::ModalTookIt() { g_modalTookIt = engine::Time::frameCount; }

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
