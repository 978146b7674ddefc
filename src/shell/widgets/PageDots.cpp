/*
 * Maps the pager's current element to a dot each frame, and recolours and rescales the dots only
 * when that dot changes.
 */
#include "shell/widgets/PageDots.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "shell/widgets/ScrollSnap2.h"

namespace Plumwick {

void PageDots::Update() {
  if (!pager || dots.empty()) return;
  const int count = static_cast<int>(dots.size());
  // Adding count before the second % keeps a negative difference in range: element 0 with
  // firstPage 1 and 3 dots gives -1, then dot 2.
  const int page = ((pager->CurrentIndex() - firstPage) % count + count) % count;
  if (page == shown_) return;
  shown_ = page;
  for (size_t i = 0; i < dots.size(); ++i) {
    if (!dots[i]) continue;
    const bool lit = static_cast<int>(i) == shown_;
    dots[i]->SetColor(lit ? current : other);
    const float scale = lit ? 1.f : 0.6f;
    dots[i]->gameObject()->localScale = {scale, scale, 1};
  }
}

}  // namespace Plumwick
