/*
 * Holds unowned pointers to its toggles in registration order, so a toggle must be unregistered
 * before it is destroyed. Switching others off goes back through each toggle's own setter, and
 * EnsureValidState repairs the group when none or several are on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  for (Toggle* t : toggles_) {
    if (t == toggle) continue;
    if (sendCallback) t->SetIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : toggles_)
    if (t->isOn()) on.push_back(t);
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : toggles_)
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool oldAllow = allowSwitchOff;
  // Raised for the loop because a group without it refuses to let its last lit toggle go off.
  allowSwitchOff = true;
  for (Toggle* t : toggles_) {
    if (sendCallback) t->SetIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff = oldAllow;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
    toggles_.front()->SetIsOn(true);
    NotifyToggleOn(toggles_.front());
  }
  Toggle* first = GetFirstActiveToggle();
  // ActiveToggles returns a copy, so callbacks fired here do not disturb the list being walked.
  for (Toggle* t : ActiveToggles())
    if (t != first) t->SetIsOn(false);
}

}  // namespace engine::ui
