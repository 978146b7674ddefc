#pragma once
// A panel that slides away when shown: enabling its object moves its local x to 2680 over
// 1 s (out-quad); disabling it moves its anchored x back to 0 over 0.2 s (in-bounce), so it
// starts from its place the next time.
#include "engine/core/Component.h"

namespace Plumwick {

class EmptyPanelAnim : public engine::Component {
 public:
  static constexpr float AwayX = 2680;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Plumwick
