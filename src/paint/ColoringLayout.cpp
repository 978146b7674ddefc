/*
 * Computes the rectangles of the paint screen from the canvas size and the number of tools, and
 * keeps no state between calls. The tool grid comes first, since its row count sets the height of
 * the tool strip. In portrait the canvas then takes the room the bars leave; in landscape the
 * canvas is placed first and the bars share the column beside it.
 */
#include "paint/ColoringLayout.h"

#include <algorithm>
#include <cmath>

namespace Plumwick {
namespace {

// Canvas sides are whole units, so the paint layer (W x H) is the canvas at 1:1.
float Side(float available) { return std::floor(std::max(available, 64.f)); }

// The row of action buttons, in a bar of the top bar's height.
constexpr float kActionsWidth =
    ColoringLayout::kActions * ColoringLayout::kRound + (ColoringLayout::kActions - 1) * ColoringLayout::kActionGap;
engine::Rect Actions(float x, float y) { return {x, y, kActionsWidth, ColoringLayout::kTopBarHeight}; }

// Rounds up: 7 tools at 6 columns need (7 + 5) / 6 = 2 rows.
int RowsFor(int count, int columns, int minRows) { return std::max(minRows, (count + columns - 1) / columns); }

// Rows of at most `columns` tools, shared out evenly.
void ToolGrid(ColoringLayout& l, int count, int columns, int minRows) {
  count = std::max(count, 1);
  // Capped at the count, so a single tool gets one row in spite of the landscape minimum of 2; 6
  // tools there get 2 rows and so 3 columns.
  l.toolRows = std::min(RowsFor(count, columns, minRows), count);
  l.toolColumns = (count + l.toolRows - 1) / l.toolRows;
}

float ToolsHeight(const ColoringLayout& l) {
  return ColoringLayout::kToolsPadding + l.toolRows * ColoringLayout::kToolRowHeight;
}

ColoringLayout Portrait(engine::Vec2 u, int toolCount) {
  constexpr float m = ColoringLayout::kMargin;
  ColoringLayout l;
  ToolGrid(l, toolCount, ColoringLayout::kPortraitColumns, 1);
  l.topBar = {0, u.y - ColoringLayout::kTopBarHeight, u.x, ColoringLayout::kTopBarHeight};
  l.actions = Actions(u.x - m - kActionsWidth, l.topBar.y);
  l.tools = {0, m, u.x, ToolsHeight(l)};
  l.palette = {0, l.tools.yMax() + m / 2, u.x, ColoringLayout::kPaletteHeight};
  const float bottom = l.palette.yMax() + m, top = l.topBar.y - m / 2;
  // At 1080 x 1920 with 6 tools, bottom is 480 and top 1738, so the width decides: side 1032, at y
  // = 593.
  const float side = Side(std::min(u.x - 2 * m, top - bottom));
  l.canvas = {std::floor((u.x - side) / 2), std::floor(bottom + (top - bottom - side) / 2), side, side};
  return l;
}

ColoringLayout Landscape(engine::Vec2 u, int toolCount) {
  constexpr float m = ColoringLayout::kMargin;
  ColoringLayout l;
  l.landscape = true;
  ToolGrid(l, toolCount, ColoringLayout::kLandscapeColumns, ColoringLayout::kLandscapeRows);
  // Leaves the right column at least kColumnMinWidth unless Side falls back to 64: at 1920 x 1080
  // the side is min(1032, 1068) and the column gets 816.
  const float side = Side(std::min(u.y - 2 * m, u.x - ColoringLayout::kColumnMinWidth - 3 * m));
  l.canvas = {m, std::floor((u.y - side) / 2), side, side};
  const float x = l.canvas.xMax() + m, width = u.x - x - m;
  l.topBar = {x, u.y - ColoringLayout::kTopBarHeight, width, ColoringLayout::kTopBarHeight};
  l.actions = Actions(x + m, l.topBar.y - ColoringLayout::kTopBarHeight);
  l.tools = {x, m, width, ToolsHeight(l)};
  l.palette = {x, l.tools.yMax() + m / 2, width, ColoringLayout::kPaletteHeight};
  return l;
}

}  // namespace

ColoringLayout ColoringLayout::For(engine::Vec2 units, int toolCount) {
  ColoringLayout l = units.x > units.y ? Landscape(units, toolCount) : Portrait(units, toolCount);
  l.units = units;
  return l;
}

engine::Vec2 ColoringLayout::ReferenceFor(engine::Vec2Int screen) {
  return screen.x > screen.y ? engine::Vec2{1920, 1080} : engine::Vec2{1080, 1920};
}

}  // namespace Plumwick
