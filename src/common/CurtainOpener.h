#pragma once
// Opens the curtain when its scene starts (the mode scenes carry one).
#include "common/SetDisablePanel.h"
#include "engine/core/Component.h"

namespace Plumwick {

class CurtainOpener : public engine::Component {
 protected:
  void Start() override {
    if (SetDisablePanel::instance) SetDisablePanel::instance->FadeIN();
  }
};

}  // namespace Plumwick
