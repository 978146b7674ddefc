#pragma once
// Alpha and input switches for a whole subtree. Children inherit them: the effective alpha is
// the product of the groups above (up to one with ignoreParentGroups), and a control is
// interactable or hit-testable only if every such group allows it. Read every frame by the
// renderer and the event system, so plain fields suffice.
#include "engine/core/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The product of alpha / the AND of the flags from this object up through its groups.
  struct Effective {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effective Resolve(const Object* object);
};

}  // namespace engine::ui
