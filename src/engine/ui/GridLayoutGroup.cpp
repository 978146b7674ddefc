/*
 * Computes the grid's size for the layout pass and then places the children. The horizontal layout
 * step only sets cell sizes; the vertical step sets the positions on both axes, since by then the
 * width and height are known. In Flexible mode the row count comes from the current width, so the
 * width has to be set before CalculateLayoutInputVertical runs.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
// Rounds up: 7 by 3 gives 3. It avoids a + b - 1, which would overflow when CellCountX() returns
// INT_MAX.
int CeilDiv(int a, int b) { return a / b + (a % b != 0 ? 1 : 0); }
}  // namespace

void GridLayoutGroup::HashFields(SignatureHasher& h) const {
  h.Add(cellSize.x).Add(cellSize.y).Add(spacing.x).Add(spacing.y).Add(startCorner).Add(startAxis)
      .Add(constraint).Add(constraintCount).Add(centerPartialLine);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int n = static_cast<int>(rectChildren().size());
  // At least 1, since the count is used as a divisor.
  const int count = std::max(1, constraintCount);
  int minColumns = 1, preferredColumns;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = count;
  } else if (constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(n, count);
  } else {
    // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum stays at 1.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  // Takes off one spacing, as the last column has no gap after it: 3 columns of 100 with spacing
  // 10 need 320 plus padding.
  auto width = [&](int columns) { return padding.horizontal() + (cellSize.x + spacing.x) * columns - spacing.x; };
  SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(rectChildren().size());
  const int count = std::max(1, constraintCount);
  int minRows;
  if (constraint == Constraint::FixedColumnCount) minRows = CeilDiv(n, count);
  else if (constraint == Constraint::FixedRowCount) minRows = count;
  else minRows = CeilDiv(n, CellCountX());
  const float height = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
  SetLayoutInputForAxis(height, height, -1, 1);
}

int GridLayoutGroup::CellCountX() const {
  const float width = rectTransform()->rect().width;
  // A step of zero or less cannot be divided by, so the line counts as endless and
  // SetCellsAlongAxis limits it to the number of children.
  if (cellSize.x + spacing.x <= 0) return INT_MAX;
  // One spacing is added because the last cell needs none: 320 wide with cells of 100 and spacing
  // 10 gives 330 / 110 = 3. The 0.001 keeps float error from losing a column that just fits.
  return std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

int GridLayoutGroup::CellCountY() const {
  const float height = rectTransform()->rect().height;
  if (cellSize.y + spacing.y <= 0) return INT_MAX;
  return std::max(1, static_cast<int>(std::floor((height - padding.vertical() + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = rectChildren();
  const int n = static_cast<int>(children.size());
  if (axis == 0) {
    // Sizes first, so that both passes see the final cell size.
    for (RectTransform* child : children) {
      SetChildAlongAxis(child, 0, 0, cellSize.x);
      SetChildAlongAxis(child, 1, 0, cellSize.y);
    }
    return;
  }
  // Also keeps the clamps below valid, whose upper bound would be 0 and so under their lower bound
  // of 1.
  if (n == 0) return;
  const int count = std::max(1, constraintCount);
  int cellsX, cellsY;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = count;
    cellsY = CeilDiv(n, cellsX);
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = count;
    cellsX = CeilDiv(n, cellsY);
  } else {
    cellsX = CellCountX();
    cellsY = CellCountY();
  }
  // The corner's value holds both sides: LowerRight is 3, so 3 % 2 = 1 means right and 3 / 2 = 1
  // means lower.
  const int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
  int perMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMainAxis = cellsX;
    // Limits the block to cells in use, as alignment works on its size: 2 children with room for 5
    // columns make a block 2 wide.
    actualX = std::clamp(cellsX, 1, n);
    actualY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, n);
    actualX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
  }
  const Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
  const Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  // With 3 per row, 7 children give 6 and 6 children give 3, so a full last row is still found as
  // the last one.
  const int lastLine = (n - 1) / perMainAxis * perMainAxis;  // index of the last row's first cell
  float lastShift = 0;
  // Moves the row by half its missing cells: 1 cell under 3 columns lacks 2 and shifts one whole
  // step. From a right corner the row sits at the right, so the shift is negative.
  if (centerPartialLine && startAxis == Axis::Horizontal && n - lastLine < actualX)
    lastShift = (cornerX == 1 ? -0.5f : 0.5f) * static_cast<float>(actualX - (n - lastLine)) * (cellSize.x + spacing.x);
  for (int i = 0; i < n; ++i) {
    int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
    // Mirrors within the used block: with 3 columns, column 0 becomes 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    const float shift = i >= lastLine ? lastShift : 0;
    SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * x + shift, cellSize.x);
    SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
  }
}

}  // namespace engine::ui
