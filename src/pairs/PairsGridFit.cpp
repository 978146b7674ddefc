#include "pairs/PairsGridFit.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick::TwoOfAKindGame {

PairsGridFit::Fit PairsGridFit::Compute(engine::Vec2 area, int cards, float spacingRatio, float maxCardWidth) {
  cards = std::max(1, cards);
  Fit best;
  float bestWidth = -1;
  int bestEmpty = 0;
  for (int columns = 1; columns <= cards; ++columns) {
    const int rows = (cards + columns - 1) / columns;
    // columns * w + (columns - 1) * w * ratio <= width, and the same down with h = w / Aspect.
    const float byWidth = area.x / (columns + (columns - 1) * spacingRatio);
    const float byHeight = area.y / (rows / Aspect + (rows - 1) * spacingRatio);
    const float width = std::min({byWidth, byHeight, maxCardWidth});
    // On equal sizes (capped) the shape with the fewest empty cells wins.
    const int empty = columns * rows - cards;
    if (width > bestWidth + 0.5f || (width > bestWidth - 0.5f && empty < bestEmpty)) {
      bestWidth = width;
      bestEmpty = empty;
      best = {{width, width / Aspect}, {width * spacingRatio, width * spacingRatio}, columns, rows};
    }
  }
  return best;
}

void PairsGridFit::LateUpdate() {
  auto* grid = GetComponent<engine::ui::GridLayoutGroup>();
  auto* rect = GetComponent<engine::ui::RectTransform>();
  if (!grid || !rect) return;
  int cards = 0;
  for (int i = 0; i < gameObject()->childCount(); ++i)
    if (gameObject()->GetChild(i)->activeSelf()) ++cards;
  const Fit fit = Compute(rect->rect().size(), cards, spacingRatio, maxCardWidth);
  // The group notices changed fields by itself; equal values cost no layout.
  grid->cellSize = fit.cell;
  grid->spacing = fit.spacing;
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = fit.columns;
}

}  // namespace Plumwick::TwoOfAKindGame
