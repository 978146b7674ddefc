#pragma once
// Where the parts of the paint screen go, in canvas units of the root canvas (origin
// bottom-left). Portrait (the 1080 x 1920 reference): the top bar (back and coins on the left,
// the actions clear, zoom, undo and done on the right), the square canvas in the middle, the
// palette row and the tool rows at the bottom, where a thumb reaches. Landscape: the canvas on
// the left, filling the height; the bars stacked in a column on the right, the actions in a
// row of their own under the top bar, the tools in rows of at most four so that they stay
// big. The tool rows follow from the number of tools: six make one row in portrait and two
// rows of three in landscape.
#include "engine/core/Math.h"

namespace Plumwick {

struct ColoringLayout {
  static constexpr float kMargin = 24;
  static constexpr float kTopBarHeight = 170;
  static constexpr float kPaletteHeight = 190;
  static constexpr float kToolRowHeight = 190;    // each row of tools, and ...
  static constexpr float kToolsPadding = 40;      // ... above and below them
  static constexpr int kPortraitColumns = 6;      // most tools in a row
  static constexpr int kLandscapeColumns = 4;
  static constexpr int kLandscapeRows = 2;        // fewest rows in landscape, so the tools stay big
  static constexpr float kColumnMinWidth = 780;
  static constexpr float kRound = 132;           // round buttons of the top bar and actions
  static constexpr float kActionGap = 16;
  static constexpr int kActions = 4;

  bool landscape = false;
  int toolColumns = 6, toolRows = 1;
  engine::Vec2 units;
  engine::Rect topBar, actions, canvas, palette, tools;

  // units: the root canvas size; landscape when it is wider than tall. toolCount: how many
  // tools the strip holds.
  static ColoringLayout For(engine::Vec2 units, int toolCount);
  // The canvas scaler's reference for a screen: 1080 x 1920 in portrait, 1920 x 1080 in
  // landscape, matched on the shorter side so that buttons keep their size.
  static engine::Vec2 ReferenceFor(engine::Vec2Int screen);
};

}  // namespace Plumwick
