#pragma once
// What the two level grids (library and works) share: the scroll view with its grid of
// square cells, and the recycling list of LevelListItems that fills it.
#include <memory>
#include <vector>

#include "colorbynumber/levels/LevelData.h"
#include "colorbynumber/library/RecyclableListHandler.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace Plumwick::PictureColoring {

class LevelGrid {
 public:
  using Handler = RecyclableListHandler<LevelDataPtr>;

  // A vertical scroll view filling parent below topInset canvas units; its content is the grid.
  static engine::ui::ScrollRect* BuildScrollView(engine::Object* parent, const std::string& name, float topInset);
  // Columns for the grid's width, then square cells that fill it.
  static void SquareCells(engine::ui::GridLayoutGroup& grid, float width);
  // Squares the scroll view's cells for its width when that is not laidOutWidth (then stored);
  // true when it did. Before the first list is made, so the list never fills tiny cells.
  static bool FitCells(engine::ui::ScrollRect* scroll, float& laidOutWidth);
  // Makes the list on first use (clicks go to the game state's LevelSelected), else gives it
  // the new levels (back at the top).
  static void Show(std::unique_ptr<Handler>& handler, std::vector<LevelDataPtr> levels, engine::ui::ScrollRect* scroll);
};

}  // namespace Plumwick::PictureColoring
