/*
 * Lays out and fills the scrolling level grids. BuildScrollView makes the view, FitCells sizes its
 * cells through SquareCells once the content has a width, and Show creates or refills the list.
 * The caller keeps the handler and the last laid-out width, so nothing is stored here.
 */
#include "colorbynumber/library/LevelGrid.h"

#include <algorithm>

#include "colorbynumber/game/GameManager.h"
#include "colorbynumber/library/LevelListItem.h"
#include "engine/core/Object.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ScrollViews.h"
#include "ui/UiFactory.h"

namespace Plumwick::PictureColoring {
namespace {
constexpr float kGap = 36;
}

engine::ui::ScrollRect* LevelGrid::BuildScrollView(engine::Object* parent, const std::string& name, float topInset) {
  // The view loses topInset in height and moves down by half of it, which keeps its bottom edge in
  // place: an inset of 200 gives offset -100 and height -200.
  auto* view = UiFactory::Image(parent, name, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -topInset / 2}, {0, -topInset}}, nullptr,
                                engine::Color::clear());
  return ScrollViews::Grid(*view->gameObject(), *view, kGap, 20, 60);
}

void LevelGrid::SquareCells(engine::ui::GridLayoutGroup& grid, float width) {
  // Roughly one column per 420 units, but at least two: width 1080 gives 2.48, so 2; width 1300
  // gives 3.
  const int columns = std::max(2, static_cast<int>((width - kGap) / 420));
  grid.constraintCount = columns;
  // Paddings and gaps come off before the division. With paddings of 20, a gap of 36 and two
  // columns, width 1080 leaves cells of 502.
  const float side = (width - (grid.padding.left + grid.padding.right + grid.spacing.x * static_cast<float>(columns - 1))) /
                     static_cast<float>(columns);
  grid.cellSize = {side, side};
}

bool LevelGrid::FitCells(engine::ui::ScrollRect* scroll, float& laidOutWidth) {
  if (!scroll || !scroll->content) return false;
  const float width = scroll->content->rect().width;
  // A width of 0 or less is not stored, so a later call can still do the layout; an unchanged
  // width costs nothing.
  if (width <= 0 || width == laidOutWidth) return false;
  laidOutWidth = width;
  if (auto* grid = scroll->content->gameObject()->GetComponent<engine::ui::GridLayoutGroup>()) SquareCells(*grid, width);
  return true;
}

// The scroll view is used on the first call only, and it and its content must not be null then.
void LevelGrid::Show(std::unique_ptr<Handler>& handler, std::vector<LevelDataPtr> levels, engine::ui::ScrollRect* scroll) {
  if (handler) {
    handler->UpdateDataObjects(std::move(levels));
    return;
  }
  engine::Prefab prefab{"LevelListItem", [](engine::Object* parent) { return LevelListItem::Build(parent); }};
  handler = std::make_unique<Handler>(std::move(levels), prefab, scroll->content.get(), scroll);
  handler->OnListItemClicked = [](const LevelDataPtr& level) {
    if (GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr) game->LevelSelected(level);
  };
  handler->Setup();
}

}  // namespace Plumwick::PictureColoring
