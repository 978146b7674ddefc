#pragma once
// Makes its toggles exclusive: at most one is on. Without allowSwitchOff exactly one is on
// while the group has toggles (the first one is switched on if none is).
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  void EnsureValidState();

 protected:
  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace engine::ui
