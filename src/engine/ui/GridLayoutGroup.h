#pragma once
// Lays the children out in a grid of equal cells (cellSize, spacing between cells). Cells are
// filled from startCorner along startAxis; constraint fixes the number of columns or rows
// (else as many columns as fit the width). The block of cells is placed by childAlignment;
// centerPartialLine centres a shorter last row.
// Its preferred size (for a ContentSizeFitter on a scroll view's content) is the size of
// the whole grid.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  // Rows (startAxis Horizontal) only: a last row with fewer cells than the others sits in
  // the middle under them rather than at the start corner's side.
  bool centerPartialLine = false;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 protected:
  void HashFields(SignatureHasher& h) const override;

 private:
  void SetCellsAlongAxis(int axis);
  int CellCountX() const;
  int CellCountY() const;
};

}  // namespace engine::ui
