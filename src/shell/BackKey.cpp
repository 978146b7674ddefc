#include "shell/BackKey.h"

#include "ads/AdManager.h"
#include "engine/input/Input.h"
#include "shell/SetDisablePanel.h"

namespace Plumwick {

namespace {

bool AdvertShown() { return AdManager::instance && AdManager::instance->FullScreenAdOpen(); }

}  // namespace

void BackKey::Update() {
  if (!engine::Input::GetButtonDown("Cancel") || advertShown_ || AdvertShown()) return;
  if (SetDisablePanel::instance && SetDisablePanel::instance->isBlocking()) return;
  Back();
}

void BackKey::LateUpdate() { advertShown_ = AdvertShown(); }

void BackKey::Back() {
  if (closeTop && closeTop()) return;
  if (leave) leave();
}

}  // namespace Plumwick
