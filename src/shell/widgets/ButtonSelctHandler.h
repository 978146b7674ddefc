#pragma once
// A selection outline: OnSelect shows `Outline`, OnDeselect hides it; both ignore their
// arguments. The first one created is `instance`.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Plumwick {

class ButtonSelctHandler : public engine::Component {
 public:
  static inline engine::Ref<ButtonSelctHandler> instance;

  engine::Ref<engine::Object> Outline;
  bool IsSelected = false;

  void OnSelect(int index, int drawMode);
  void OnDeselect(int index, int drawMode);

 protected:
  void Awake() override;
};

}  // namespace Plumwick
