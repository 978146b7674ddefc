#pragma once
// The back-to-home button of a mode scene: closes the curtain, then loads "New".
#include "engine/core/Component.h"

namespace Plumwick {

class HomeBack : public engine::Component {
 public:
  void HomeBackButton();
};

}  // namespace Plumwick
