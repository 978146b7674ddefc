#pragma once
// Keyboard and controller focus for a menu or overlay: when enabled it remembers what was
// selected and selects `selectedButton`; with `forceSelect` it selects it again whenever
// nothing is selected; RevertSelection gives the focus back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace Plumwick::TwoOfAKindGame {

class TOKSelectButton : public engine::Component {
 public:
  engine::Ref<engine::Object> selectedButton;
  engine::Ref<engine::Object> previousButton;
  bool forceSelect = false;

  void RevertSelection();

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace Plumwick::TwoOfAKindGame
