#pragma once
// Opens the curtain when its scene starts (the mode scenes carry one).
#include "engine/core/Component.h"
#include "shell/SetDisablePanel.h"

namespace Plumwick {

class CurtainOpener : public engine::Component {
 protected:
  void Start() override {
    if (SetDisablePanel::instance) SetDisablePanel::instance->FadeIN();
  }
};

}  // namespace Plumwick
