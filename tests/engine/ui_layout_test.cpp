// Rectangle maths, canvas scaling and layout groups: positions the scenes' numbers rely on.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

namespace engine::ui {
namespace {

// Checks the positions and sizes that RectTransform, CanvasScaler, SafeArea and the layout groups
// produce, without opening a window. The fixture sets a 1080 x 1920 screen, so under the canvas
// from MakeCanvas one canvas unit is one pixel and expected values can be worked out by hand. A
// test builds a small object tree, sets rectangle or layout properties and reads back corners and
// sizes. Plain rectangle changes are read straight away, while layout groups and a new screen size
// need a forced update or rebuild first. Screen size and safe area are static state, set before
// and reset after a test.
class UiLayoutTest : public ::testing::Test {
 protected:
  // The size outlives a test, so it is set again here instead of relying on what an earlier test
  // left behind.
  UiLayoutTest() { Screen::SetSizeWithoutDevice(1080, 1920); }
  // Without the reset, the area set by the safe area test would carry over into later tests.
  ~UiLayoutTest() override { SafeArea::Reset(); }

  // A root canvas filling the 1080 x 1920 reference screen at scale 1.
  RectTransform* MakeCanvas() {
    Object* o = Object::Create("Canvas");
    o->AddComponent<Canvas>();
    o->AddComponent<CanvasScaler>();
    // Gives the root its size and scale before a child is measured against it. No RectTransform is
    // added by hand: it comes with the components above.
    Canvas::ForceUpdateCanvases();
    return o->GetComponent<RectTransform>();
  }
  // Tests that set no anchors or pivot rely on the defaults being the parent's centre: a 400 x 400
  // child of the canvas spans 340 to 740 in x.
  static RectTransform* Child(Object* parent, const char* name) {
    return Object::Create(name, parent)->AddComponent<RectTransform>();
  }

  Engine engine;
};

// The tolerance absorbs float rounding, and checking the axes separately shows which coordinate is
// off.
void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

// The inputs are in canvas units relative to the whole canvas, which equal pixels here because the
// scale is 1.
struct RectCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  Vec2 size, bottomLeft;  // expected, in screen pixels
};

TEST_F(UiLayoutTest, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
  // Size is the anchor span times the parent size plus sizeDelta; the pivot sits at the anchor
  // point plus the anchored position. For "left half" the width is 0.5 * 1080 - 20 = 520 and the
  // left edge 0 + 10. For the top band the pivot is at 1920 - 50 = 1870 on the upper edge, so the
  // bottom is 1870 - 300 = 1570.
  const RectCase cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {200, 100}, {440, 910}},
      {"centred, moved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {30, -40}, {200, 100}, {200, 100}, {470, 870}},
      {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {300, 200}, {300, 200}, {20, 1690}},
      {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 50}, {100, 50}, {970, 10}},
      {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-100, -200}, {980, 1720}, {50, 100}},
      {"horizontal band at the top", {0, 1}, {1, 1}, {.5f, 1}, {0, -50}, {0, 300}, {1080, 300}, {0, 1570}},
      {"left half", {0, 0}, {.5f, 1}, {0, .5f}, {10, 0}, {-20, 0}, {520, 1920}, {10, 0}},
  };
  RectTransform* canvas = MakeCanvas();
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = Child(canvas->gameObject(), c.name);
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchored);
    ExpectNear(rt->rect().size(), c.size);
    const auto corners = rt->GetWorldCorners();
    // Corner 0 is the bottom left, 1 the top left and 2 the top right.
    ExpectNear(corners[0], c.bottomLeft);
    ExpectNear(corners[2], c.bottomLeft + c.size);
    // The anchored position must read back as it was set, whatever the pivot and anchors are.
    ExpectNear(rt->anchoredPosition(), c.anchored);
  }
}

TEST_F(UiLayoutTest, OffsetsMoveTheEdgesAndKeepTheOthers) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* rt = Child(canvas->gameObject(), "Panel");
  rt->Stretch();
  rt->SetOffsetMin({40, 250});  // the bottom edge above a banner
  // The upper offset is measured from the top-right anchor, so negative values move inwards: 1080
  // - 40 = 1040 and 1920 - 60 = 1860.
  rt->SetOffsetMax({-40, -60});
  // An exact comparison works because these whole numbers have exact float values: 1080 - 80 and
  // 1920 - 250 - 60.
  EXPECT_EQ(rt->rect().size(), (Vec2{1000, 1610}));
  ExpectNear(rt->GetWorldCorners()[0], {40, 250});
  ExpectNear(rt->GetWorldCorners()[2], {1040, 1860});
  ExpectNear(rt->offsetMin(), {40, 250});
  ExpectNear(rt->offsetMax(), {-40, -60});
  // Changing one offset again leaves the other edge in place.
  rt->SetOffsetMin({40, 0});
  ExpectNear(rt->GetWorldCorners()[2], {1040, 1860});
}

TEST_F(UiLayoutTest, ChildrenFollowWhenTheParentResizesOrMoves) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* panel = Child(canvas->gameObject(), "Panel");
  panel->SetSizeDelta({400, 400});
  RectTransform* corner = Child(panel->gameObject(), "Corner");
  // Pins the child to the panel's top-right corner, so its own top-right corner reports where the
  // panel's is.
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetPivot({1, 1});
  corner->SetSizeDelta({50, 50});
  ExpectNear(corner->GetWorldCorners()[2], {740, 1160});
  panel->SetSizeDelta({600, 400});
  // The panel grows evenly around its centred pivot: 540 + 600 / 2 = 840, with the height
  // unchanged.
  ExpectNear(corner->GetWorldCorners()[2], {840, 1160});
  panel->SetPivot({0, 0});  // the panel's bottom-left moves to the anchor point
  // The panel now spans from (540, 960) to (540 + 600, 960 + 400). No canvas update is forced, so
  // the child has to follow as soon as it is read.
  ExpectNear(corner->GetWorldCorners()[2], {1140, 1360});
  ExpectNear(corner->anchoredPosition(), {0, 0});
}

TEST_F(UiLayoutTest, DirectTransformWritesBecomeAnchoredMoves) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* rt = Child(canvas->gameObject(), "Sticker");
  rt->SetAnchoredPosition({10, 20});
  // Bypasses the RectTransform setters. The anchor point is (540, 960), so the anchored position
  // has to become (60, 40).
  rt->gameObject()->SetPosition({600, 1000, 0});  // a drag or a world-space move tween
  ExpectNear(rt->anchoredPosition(), {60, 40});
  // If the direct write had not reached the anchored position, this would put the object back at
  // (550, 980).
  rt->SetSizeDelta({300, 300});  // re-derives, keeping the moved position
  ExpectNear(rt->gameObject()->position().xy(), {600, 1000});
}

TEST_F(UiLayoutTest, ReparentingKeepsTheAnchoredPosition) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* left = Child(canvas->gameObject(), "Left");
  // A strip 200 wide and as high as the canvas along the left edge, with its centre at (100, 960).
  left->SetAnchors({0, 0}, {0, 1});
  left->SetPivot({0, 0.5f});
  left->SetSizeDelta({200, 0});
  RectTransform* item = Child(canvas->gameObject(), "Item");
  item->SetAnchoredPosition({5, 5});
  // The anchored (5, 5) is kept and the world position gives way: it goes from (545, 965) to (105,
  // 965).
  item->gameObject()->SetParent(left->gameObject());
  Canvas::ForceUpdateCanvases();
  ExpectNear(item->anchoredPosition(), {5, 5});
  ExpectNear(item->gameObject()->position().xy(), {105, 965});
}

struct ScaleCase {
  Vec2 screen;
  float match;
  float scale;
};

TEST_F(UiLayoutTest, CanvasScalerMatchesWidthHeightOrABlend) {
  // A match of 0 uses the width ratio and 1 the height ratio; between them the blend is geometric.
  // For 720 x 1600 the ratios are 0.6667 and 0.8333, and the square root of their product is
  // 0.7454. A plain average would give 0.75, which the tolerance rejects.
  const ScaleCase cases[] = {
      {{1080, 1920}, 0, 1},    {{540, 960}, 0, 0.5f},       {{540, 960}, 1, 0.5f},
      {{1920, 1080}, 0, 1.7778f}, {{1920, 1080}, 1, 0.5625f}, {{1920, 1080}, 0.5f, 1.0f},
      {{1536, 2048}, 0, 1.4222f}, {{1536, 2048}, 1, 1.0667f}, {{720, 1600}, 0.5f, 0.7454f},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    EXPECT_NEAR(CanvasScaler::ScaleWithScreenSize(c.screen, {1080, 1920}, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, c.match),
                c.scale, 1e-3f);
  }
  // Expand takes the smaller ratio and Shrink the larger. The match of 0 would give 1.7778 for
  // this screen, so the Expand result shows that it plays no part.
  EXPECT_NEAR(CanvasScaler::ScaleWithScreenSize({1920, 1080}, {1080, 1920}, CanvasScaler::ScreenMatchMode::Expand, 0), 0.5625f, 1e-4f);
  EXPECT_NEAR(CanvasScaler::ScaleWithScreenSize({1920, 1080}, {1080, 1920}, CanvasScaler::ScreenMatchMode::Shrink, 0), 1.7778f, 1e-3f);
}

TEST_F(UiLayoutTest, RootCanvasIsTheScreenInCanvasUnits) {
  Screen::SetSizeWithoutDevice(1920, 1080);
  Object* o = Object::Create("Canvas");
  o->AddComponent<Canvas>();
  // Matches the height: 1080 / 1920 = 0.5625. The canvas is then 1920 / 0.5625 = 3413.33 units
  // wide and 1920 high.
  o->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
  Canvas::ForceUpdateCanvases();
  auto* canvas = o->GetComponent<Canvas>();
  auto* rt = o->GetComponent<RectTransform>();
  EXPECT_NEAR(canvas->scaleFactor(), 0.5625f, 1e-5f);
  ExpectNear(rt->rect().size(), {3413.33f, 1920});
  RectTransform* full = Child(o, "Full");
  full->Stretch();
  // World corners are in screen pixels, while rect() above is in canvas units.
  ExpectNear(full->GetWorldCorners()[2], {1920, 1080});
  Screen::SetSizeWithoutDevice(1080, 1920);
  // The root takes its new size and scale here, and the stretched child follows without being
  // touched.
  Canvas::ForceUpdateCanvases();
  ExpectNear(full->GetWorldCorners()[2], {1080, 1920});
}

TEST_F(UiLayoutTest, SafeAreaAnchorsKeepTheOffsets) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* panel = Child(canvas->gameObject(), "SafePanel");
  panel->Stretch();
  panel->SetOffsetMin({0, 100});
  // The values are x, y, width and height in pixels, y from the bottom: the anchors become 96 /
  // 1920 = 0.05 and (96 + 1728) / 1920 = 0.95.
  SafeArea::Set({0, 96, 1080, 1728});  // a notch at the top, a bar at the bottom
  SafeArea::FitAnchors(*panel);
  ExpectNear(panel->anchorMin(), {0, 0.05f});
  ExpectNear(panel->anchorMax(), {1, 0.95f});
  // The offset of 100 set before the fit is added to the new anchor: 96 + 100 = 196.
  ExpectNear(panel->GetWorldCorners()[0], {0, 196});
  ExpectNear(panel->GetWorldCorners()[2], {1080, 1824});
}

// Cells of a grid, as top-left corners in the content's coordinates (y down from its top).
std::vector<Vec2> CellCorners(RectTransform* content) {
  std::vector<Vec2> out;
  const Rect parent = content->rect();
  for (int i = 0; i < content->gameObject()->childCount(); ++i) {
    auto* rt = content->gameObject()->GetChild(i)->GetComponent<RectTransform>();
    // rect() is relative to the child's own pivot, so adding the local position gives the corner
    // in the parent's space.
    const Vec2 topLeft = rt->gameObject()->localPosition.xy() + Vec2{rt->rect().x, rt->rect().yMax()};
    // Measures from the parent's top-left corner and flips y. In a 600 x 400 parent with a centred
    // pivot, a local (-295, 193) becomes (5, 7).
    out.push_back({topLeft.x - parent.x, parent.yMax() - topLeft.y});
  }
  return out;
}

TEST_F(UiLayoutTest, GridPlacesCellsByCornerConstraintAndAlignment) {
  struct GridCase {
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    TextAnchor alignment;
    std::vector<Vec2> expected;
    bool centerPartialLine = false;
  };
  // Expected corners are in child order. Cells step by 100 + 10 from a left padding of 5 and a top
  // padding of 7. The centred block is 210 wide, so it starts at 5 + (600 - 5 - 210) / 2 = 197.5.
  // A lone cell centred in its row starts at 5 + (210 - 100) / 2 = 60. Starting from the right
  // changes the order within the block, not the place of the block.
  const GridCase cases[] = {
      {"rows from the top-left", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, TextAnchor::UpperLeft,
       {{5, 7}, {115, 7}, {5, 117}, {115, 117}, {5, 227}}},
      {"rows from the top-right", GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal, TextAnchor::UpperLeft,
       {{115, 7}, {5, 7}, {115, 117}, {5, 117}, {115, 227}}},
      {"columns from the top-left", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical, TextAnchor::UpperLeft,
       {{5, 7}, {5, 117}, {5, 227}, {115, 7}, {115, 117}}},
      {"centred block", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, TextAnchor::UpperCenter,
       {{197.5f, 7}, {307.5f, 7}, {197.5f, 117}, {307.5f, 117}, {197.5f, 227}}},
      {"a short last row centred", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal,
       TextAnchor::UpperLeft, {{5, 7}, {115, 7}, {5, 117}, {115, 117}, {60, 227}}, true},
      {"a short last row centred from the right", GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal,
       TextAnchor::UpperLeft, {{115, 7}, {5, 7}, {115, 117}, {5, 117}, {60, 227}}, true},
  };
  RectTransform* canvas = MakeCanvas();
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* content = Child(canvas->gameObject(), "Content");
    content->SetSizeDelta({600, 400});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->padding = {5, 0, 7, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = c.axis == GridLayoutGroup::Axis::Horizontal ? 2 : 1;
    // Filling by columns needs the row count fixed instead, so this replaces the constraint set
    // just above.
    if (c.axis == GridLayoutGroup::Axis::Vertical) {
      grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
      grid->constraintCount = 3;
    }
    grid->startCorner = c.corner;
    grid->startAxis = c.axis;
    grid->childAlignment = c.alignment;
    grid->centerPartialLine = c.centerPartialLine;
    // The cells start at 1 x 1, so the 100 x 100 checked below can only come from the grid.
    for (int i = 0; i < 5; ++i) Child(content->gameObject(), "Cell")->SetSizeDelta({1, 1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    const auto cells = CellCorners(content);
    // Stops the test on a wrong count, since the loop below indexes both lists together.
    ASSERT_EQ(cells.size(), c.expected.size());
    for (size_t i = 0; i < cells.size(); ++i) ExpectNear(cells[i], c.expected[i]);
    EXPECT_EQ(content->gameObject()->GetChild(0)->GetComponent<RectTransform>()->rect().size(), (Vec2{100, 100}));
    // The cases share one canvas, so the content is destroyed and the frame ended before the next
    // case builds its own.
    Object::Destroy(content->gameObject());
    engine.EndFrame();
  }
}

TEST_F(UiLayoutTest, ScrollContentGrowsWithItsGridAndNoticesNewItems) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* content = Child(canvas->gameObject(), "Content");
  // The width follows the canvas, while the pivot on the top edge makes added height extend
  // downwards.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
  grid->cellSize = {500, 400};
  grid->spacing = {20, 30};
  grid->padding = {20, 20, 40, 40};
  auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
  // Only the height is fitted; the width has to stay 1080, because it decides how many columns
  // fit. Two need 500 + 20 + 500 = 1020 of the 1040 available.
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 5; ++i) Child(content->gameObject(), "Image");
  Canvas::ForceUpdateCanvases();
  // Two columns fit 1080 - 40; three rows.
  EXPECT_FLOAT_EQ(content->rect().height, 40 + 3 * 400 + 2 * 30 + 40);
  ExpectNear(content->GetWorldCorners()[1], {0, 1920});  // grew downwards from the top
  // The sixth item fills the gap in the third row, so the height must not change. The seventh,
  // further down, starts a fourth row.
  Object* extra = Object::Create("Image 5", content->gameObject());
  extra->AddComponent<RectTransform>();
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(content->rect().height, 40 + 3 * 400 + 2 * 30 + 40);
  Object::Create("Image 6", content->gameObject())->AddComponent<RectTransform>();
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(content->rect().height, 40 + 4 * 400 + 3 * 30 + 40);
  // An inactive child takes no cell: six remain, which is three rows again.
  extra->SetActive(false);
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(content->rect().height, 40 + 3 * 400 + 2 * 30 + 40);
}

TEST_F(UiLayoutTest, VerticalGroupStacksChildrenByTheirLayoutSizes) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* column = Child(canvas->gameObject(), "Column");
  column->SetSizeDelta({400, 1000});
  auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->spacing = 10;
  group->padding = {0, 0, 20, 0};
  group->childControlHeight = true;
  group->childControlWidth = true;
  // Keeps the column's spare height from being shared out, so the rows stay at their preferred
  // heights.
  group->childForceExpandHeight = false;
  const float heights[] = {100, 250, 50};
  std::vector<RectTransform*> rows;
  for (float h : heights) {
    RectTransform* row = Child(column->gameObject(), "Row");
    row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(h);
    rows.push_back(row);
  }
  Canvas::ForceUpdateCanvases();
  const float top = column->GetWorldCorners()[1].y;
  EXPECT_NEAR(rows[0]->GetWorldCorners()[1].y, top - 20, 0.01f);
  // Padding, first row and spacing: 20 + 100 + 10 = 130. The third row adds 250 + 10, which makes
  // 390.
  EXPECT_NEAR(rows[1]->GetWorldCorners()[1].y, top - 130, 0.01f);
  EXPECT_NEAR(rows[2]->GetWorldCorners()[1].y, top - 390, 0.01f);
  EXPECT_FLOAT_EQ(rows[1]->rect().height, 250);
  // The rows state no preferred width; the group gives them the full width of the column.
  EXPECT_FLOAT_EQ(rows[1]->rect().width, 400);
  // An ignored row gives up its spacing as well as its height, so the third row moves up to where
  // the second began.
  rows[1]->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(rows[2]->GetWorldCorners()[1].y, top - 130, 0.01f);
}

}  // namespace
}  // namespace engine::ui
