#pragma once
// The arrow keys page a pager on a desktop: Left to the previous cell, Right to the next,
// while the pager's object is active (the panel that holds it is open).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Plumwick {

class ScrollSnap2;

class PagerArrowKeys : public engine::Component {
 public:
  engine::Ref<ScrollSnap2> pager;

 protected:
  void Update() override;
};

}  // namespace Plumwick
