#pragma once
// The page dots under a pager: one dot per element, the one of the element shown bigger and
// in `current` colour, the others small in `other`. Follows the pager's CurrentIndex, so
// an endless pager lights the element shown, not the cell position.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}

namespace Plumwick {

class ScrollSnap2;

class PageDots : public engine::Component {
 public:
  engine::Ref<ScrollSnap2> pager;
  std::vector<engine::Ref<engine::ui::Image>> dots;
  engine::Color current, other;
  // The element the first dot stands for. An endless pager built with its last page first
  // and started one cell in has a neighbour to slide in on both sides from the start.
  int firstPage = 0;

  int shown() const { return shown_; }

 protected:
  void Update() override;

 private:
  int shown_ = -1;
};

}  // namespace Plumwick
