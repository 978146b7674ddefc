#pragma once
// The frame-rate setting of the run: when created, vertical sync goes off and the app loop
// paces itself to `MaxRate` frames a second.
#include "engine/core/Component.h"

namespace Plumwick {

class FrameRateManager : public engine::Component {
 public:
  int MaxRate = 60;

 protected:
  void Awake() override;
};

}  // namespace Plumwick
