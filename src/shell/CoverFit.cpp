#include "shell/CoverFit.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick {

void CoverFit::Fit() {
  auto* rt = GetComponent<engine::ui::RectTransform>();
  auto* parent = rt ? rt->parentRect() : nullptr;
  if (!parent || aspect <= 0) return;
  const engine::Vec2 area = parent->rect().size();
  // For a 1080 x 1920 parent and aspect 1.5, the height needs 1920 * 1.5 = 2880, more than 1080,
  // so the picture becomes 2880 x 1920.
  const float width = std::max(area.x, area.y * aspect);
  const engine::Vec2 size{width, width / aspect};
  // Fit runs every frame, so an unchanged layout is not set again.
  if (rt->anchorMin() == engine::Vec2{0.5f, 0.5f} && rt->anchorMax() == engine::Vec2{0.5f, 0.5f} && rt->sizeDelta() == size)
    return;
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetAnchoredPosition({0, 0});
  rt->SetSizeDelta(size);
}

}  // namespace Plumwick
