// The paint canvas as a child uses it: taps with the fill bucket, strokes with every tool, and
// the places where paint must not go (across an outline, onto the tool strip, off the canvas).
#include <gtest/gtest.h>

#include "ColoringApp.h"
#include "paint/Texel.h"

namespace painttest {
namespace {

using Plumwick::DrawManager;
using Plumwick::PaintToolState;

// Canvas fractions of the regions of the boxes picture, kept clear of the lines' fringe.
constexpr engine::Rect kLeftInside{0.27f, 0.37f, 0.21f, 0.26f};
// Mirrors kLeftInside across the split: that one ends at 0.48 and this one starts at 0.52, which
// leaves 0.02 of the width free on each side of the line.
constexpr engine::Rect kRightInside{0.52f, 0.37f, 0.21f, 0.26f};
constexpr engine::Rect kBackgroundPart{0.02f, 0.02f, 0.2f, 0.3f};
constexpr engine::Vec2 kLeft{0.37f, 0.5f}, kRight{0.63f, 0.5f}, kBackground{0.1f, 0.1f};
// In the middle of the split line, so a press here hits the outline and neither half.
constexpr engine::Vec2 kOnSplitLine{0.5f, 0.5f};

int Area(engine::Rect f, int W, int H) {
  return (static_cast<int>(f.xMax() * W) - static_cast<int>(f.x * W)) *
         (static_cast<int>(f.yMax() * H) - static_cast<int>(f.y * H));
}

// Exact, so even a faint tint counts as paint. Alpha is not looked at.
bool IsWhite(engine::Color32 c) { return c.r == 255 && c.g == 255 && c.b == 255; }

// Counts whole lines, not parts of them: "Background Area already Fill it" does not add to the
// count of "already Fill it".
int LogCount(ColoringApp& c, const std::string& line) {
  int n = 0;
  for (const auto& l : c.app().logLines()) n += l == line ? 1 : 0;
  return n;
}

// Opens the boxes picture anew for each test, so masks, log lines and paint do not carry over from
// one to the next.
class ColoringCanvas : public ::testing::Test {
 protected:
  void SetUp() override { c = ColoringApp::Boxes(); }
  DrawManager& draw() { return c->draw(); }
  // The tool's colour at the moment of the call, so ask again after choosing another one.
  engine::Color32 chosen() { return ToColor32(draw().tools._color); }
  int CountColour(engine::Rect f, engine::Color32 colour) {
    return c->Count(f, [colour](engine::Color32 t) { return Near(t, colour); });
  }
  int CountWhite(engine::Rect f) { return c->Count(f, IsWhite); }
  std::unique_ptr<ColoringApp> c;
};

TEST_F(ColoringCanvas, FillBucketPaintsTheWholePressedRegionAndNothingElse) {
  c->Click("Fill");
  ASSERT_EQ(draw().tools.drawMode, PaintToolState::DrawMode::Fill);
  c->TapCanvas(kLeft);

  const int W = c->W(), H = c->H();
  // Equality with the full area means no gaps: a single texel missed inside the region fails the
  // test.
  EXPECT_EQ(CountColour(kLeftInside, chosen()), Area(kLeftInside, W, H));
  EXPECT_EQ(CountWhite(kRightInside), Area(kRightInside, W, H));
  EXPECT_EQ(CountWhite(kBackgroundPart), Area(kBackgroundPart, W, H));
  EXPECT_LT(c->PaintAt(kOnSplitLine).r, 100) << "the outline stays visible";
  EXPECT_TRUE(c->app().LogContains("Fill New Area"));

  const engine::Vec2 p = c->Window({0.3f, 0.6f});  // away from the sparkles of the release
  // Allows more than the checks on the paint itself, because this pixel is read from the composed
  // and scaled screen.
  EXPECT_TRUE(Near(c->app().ScreenPixel(static_cast<int>(p.x), static_cast<int>(p.y)), chosen(), 12))
      << "the screen shows the new paint";
}

TEST_F(ColoringCanvas, SecondPressInTheSameRegionReusesItsMask) {
  c->Click("Fill");
  c->TapCanvas(kLeft);
  // Another point of the left half, so the mask built by the first tap already covers it.
  c->TapCanvas({0.3f, 0.4f});
  EXPECT_EQ(LogCount(*c, "Fill New Area"), 1);
  EXPECT_EQ(LogCount(*c, "already Fill it"), 1);
}

TEST_F(ColoringCanvas, FirstRegionHoldingTexelOneOneIsRememberedAsBackground) {
  c->Click("Fill");
  c->TapCanvas(kBackground);
  EXPECT_EQ(LogCount(*c, "is Background Area"), 1);
  ASSERT_TRUE(draw().layer.BackgroundArea.has_value());
  EXPECT_TRUE(draw().layer.BackgroundArea->CheckPixel(1, 1));
  // The opposite corner belongs to the same region, as the background runs all around the boxes.
  EXPECT_TRUE(draw().layer.BackgroundArea->CheckPixel(c->W() - 1, c->H() - 1));

  // The left and right fills each replace the current mask. The last tap is on the background
  // again, so it can be recognised just by the area remembered from the first.
  c->TapCanvas(kLeft);
  c->TapCanvas(kRight);
  c->TapCanvas({0.9f, 0.9f});
  EXPECT_EQ(LogCount(*c, "Background Area already Fill it"), 1);
  EXPECT_EQ(LogCount(*c, "Fill New Area"), 3) << "background, left, right; the background is not filled again";
  EXPECT_EQ(LogCount(*c, "is Background Area"), 1);
}

TEST_F(ColoringCanvas, PressOnAnOutlinePaintsNothingAndTheNextPressFillsAgain) {
  const engine::Image before = c->paint();
  c->Click("Fill");
  c->TapCanvas(kOnSplitLine);
  EXPECT_TRUE(draw().layer.finalMask()->empty());
  // Checked before std::equal, which takes its length from the first image and trusts the second
  // to be as long.
  EXPECT_EQ(c->paint().pixels().size(), before.pixels().size());
  EXPECT_TRUE(std::equal(before.pixels().begin(), before.pixels().end(), c->paint().pixels().begin()));
  c->TapCanvas(kLeft);
  // The press on the line counts as the first new area although its mask is empty. The second
  // shows that this empty mask is not kept for the next press.
  EXPECT_EQ(LogCount(*c, "Fill New Area"), 2);
  EXPECT_GT(CountColour(kLeftInside, chosen()), 0);
}

// Every tool, dragged from the left half across the split line into the right half.
struct StrokeCase {
  // The name of the button to click, and also the name of the test case.
  const char* tool;
  bool dragged;  // the sticker stamps once at the press instead
};

// Adds the tool as a parameter to the same fixture. The tests written for ColoringCanvas are not
// run again for it.
class EveryTool : public ColoringCanvas, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(EveryTool, PaintStaysInThePressedRegion) {
  c->Click(GetParam().tool);
  const engine::Image before = c->paint();
  if (GetParam().dragged) c->DragCanvas({0.4f, 0.5f}, {0.65f, 0.52f});
  else c->TapCanvas({0.47f, 0.5f});  // a sticker 100 texels across reaches over the line

  // Compares with the image taken before the stroke, so it works for tools whose paint is not one
  // known colour. The edges are truncated the same way as in Area.
  auto changed = [&](engine::Rect f) {
    const engine::Image& now = c->paint();
    int n = 0;
    for (int y = static_cast<int>(f.y * c->H()); y < static_cast<int>(f.yMax() * c->H()); ++y)
      for (int x = static_cast<int>(f.x * c->W()); x < static_cast<int>(f.xMax() * c->W()); ++x)
        n += now.GetPixel(x, y) == before.GetPixel(x, y) ? 0 : 1;
    return n;
  };
  // Guards the two checks below: a tool that painted nothing at all would pass them.
  EXPECT_GT(changed(kLeftInside), 0) << "the stroke painted where it was pressed";
  EXPECT_EQ(changed(kRightInside), 0);
  EXPECT_EQ(changed(kBackgroundPart), 0);
  EXPECT_LT(c->PaintAt(kOnSplitLine).r, 100);
}

// The last argument names each case after its tool. GoogleTest wants these names unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tools, EveryTool,
                         ::testing::Values(StrokeCase{"Fill", true}, StrokeCase{"Futre", true},
                                           StrokeCase{"Brush", true}, StrokeCase{"GlitterMode", true},
                                           StrokeCase{"PatternMode", true}, StrokeCase{"StickerMode", false}),
                         [](const auto& param) { return std::string(param.param.tool); });

TEST_F(ColoringCanvas, StickerStampsOnceAtThePressAndMovingDrawsNothing) {
  c->Click("StickerMode");
  EXPECT_EQ(draw().tools._BrushSize, 50);
  const engine::Vec2 a = c->Window({0.15f, 0.8f}), b = c->Window({0.85f, 0.85f});
  c->app().Press(a.x, a.y);
  // Copied after the press and before the first move, so the stamp is already in it and later
  // paint would show as a difference.
  const engine::Image stamped = c->paint();
  for (int i = 1; i <= 10; ++i) c->app().Move(a.x + (b.x - a.x) * i / 10, a.y + (b.y - a.y) * i / 10);
  c->app().Release(b.x, b.y);
  EXPECT_TRUE(std::equal(stamped.pixels().begin(), stamped.pixels().end(), c->paint().pixels().begin()));
  // This rectangle holds the point of release, 0.85 and 0.85, so a second stamp there would be
  // counted.
  EXPECT_EQ(c->Count({0.6f, 0.7f, 0.3f, 0.25f}, [](engine::Color32 t) { return !IsWhite(t); }), 0);
}

TEST_F(ColoringCanvas, FillToolMovesRepaintTheSameRegionInTheSameColour) {
  c->Click("Fill");
  c->DragCanvas({0.3f, 0.5f}, {0.45f, 0.55f});
  EXPECT_EQ(CountColour(kLeftInside, chosen()), Area(kLeftInside, c->W(), c->H()));
  // The moves keep using the mask of the press. A new one for each move would raise this count.
  EXPECT_EQ(LogCount(*c, "Fill New Area"), 1);
}

// Presses a child makes on the tool strip, and presses that begin there and slide onto the
// canvas, leave the canvas as it was, even with a region mask bound by an earlier stroke.
TEST_F(ColoringCanvas, TapsAndDragsThatStartOnTheStripNeverPaint) {
  // Leaves a mask of the left half bound. The slides below end in that same half, so a stroke
  // wrongly let through would find a mask that allows it to paint.
  c->DragCanvas({0.3f, 0.4f}, {0.32f, 0.42f});
  const engine::Image before = c->paint();
  for (const char* tool : {"Fill", "Futre", "Brush", "GlitterMode", "PatternMode", "StickerMode", "Futre"})
    c->Click(tool);
  c->ClickItem("ColorsParent", 3);
  c->Click("ShowBrushSizePanel");
  c->Click("SizeLarge");

  auto swatch = c->app().RectOf("ColorsParent/Color 0");
  ASSERT_TRUE(swatch);
  const engine::Vec2 onCanvas = c->Window(kLeft);
  // Starts on a colour and ends on the canvas with the button held all the way, so what counts is
  // where the press began.
  c->app().Drag(swatch->center().x, swatch->center().y, onCanvas.x, onCanvas.y, 0.3f);
  auto tool = c->app().RectOf("Brush");
  ASSERT_TRUE(tool);
  c->app().Drag(tool->center().x, tool->center().y, onCanvas.x, onCanvas.y, 0.3f);
  // Gives paint still waiting to be drawn time to reach the image before the comparison.
  c->app().Frames(2);
  EXPECT_TRUE(std::equal(before.pixels().begin(), before.pixels().end(), c->paint().pixels().begin()));
  EXPECT_EQ(LogCount(*c, "Fill New Area"), 1) << "only the first stroke pressed the canvas";
}

// The ray may hit the canvas quad at u or v = 1, one texel past the last column or row.
TEST_F(ColoringCanvas, PressAtTheFarCanvasEdgeIsHeldInsideTheCanvas) {
  c->Click("Fill");
  const int W = c->W(), H = c->H();
  // Called directly with W and H, one past the last valid indices W - 1 and H - 1. Unheld, this
  // would read outside the image.
  draw().layer.FillArea({static_cast<float>(W), static_cast<float>(H)});
  EXPECT_TRUE(draw().layer.finalMask()->CheckPixel(W - 1, H - 1));
  EXPECT_EQ(Plumwick::HeldTexel(engine::Vec2{static_cast<float>(W), static_cast<float>(H)}, W, H),
            (engine::Vec2Int{W - 1, H - 1}));

  auto r = c->app().RectOf("_CustomSize");
  ASSERT_TRUE(r);
  // The same edge through real input: half a pixel inside the rectangle is the centre of its
  // corner pixel.
  c->app().Tap(r->xMax() - 0.5f, r->y + 0.5f);  // the canvas's top-right window pixel
  c->app().Frames(1);
  EXPECT_TRUE(Near(c->paint().GetPixel(W - 1, H - 1), chosen()));
}

TEST_F(ColoringCanvas, SegmentBoxesNearTheEdgesAreClampedToTheCanvas) {
  c->Click("Futre");
  c->DragCanvas({0.004f, 0.004f}, {0.0f, 0.0f}, 0.1f);
  // The brush reaches beyond the corner here, so without the clamp the start of the box would be
  // negative.
  EXPECT_EQ(draw().layer.data.stX, 0.f);
  EXPECT_EQ(draw().layer.data.stY, 0.f);
  c->DragCanvas({0.996f, 0.996f}, {1.0f, 1.0f}, 0.1f);
  // The end of the box is exclusive: it may equal W, while the last column painted is W - 1.
  EXPECT_EQ(draw().layer.data.endX, static_cast<float>(c->W()));
  EXPECT_EQ(draw().layer.data.endY, static_cast<float>(c->H()));
  EXPECT_TRUE(Near(c->paint().GetPixel(c->W() - 1, c->H() - 1), chosen()));
  EXPECT_TRUE(Near(c->paint().GetPixel(1, 1), chosen()));
}

TEST_F(ColoringCanvas, EachStrokeEndsWithSparklesThatGoAway) {
  c->DragCanvas({0.3f, 0.5f}, {0.4f, 0.5f});
  // Looked up right after the release, before the sparkles have had time to end.
  EXPECT_NE(c->app().Find("Effect"), nullptr);
  c->app().Seconds(1.6f);
  EXPECT_EQ(c->app().Find("Effect"), nullptr);
}

// On its side the canvas sits left of the bars; a tap must still land on the texel under it.
TEST(ColoringLandscape, TheCanvasQuadFollowsTheCanvasRectangle) {
  // Wider than high, unlike the window of the fixture, which is why this test opens its own app.
  auto c = ColoringApp::Boxes("", 960, 540);
  auto canvas = c->app().RectOf("_CustomSize");
  auto tools = c->app().RectOf("ToolBar");
  ASSERT_TRUE(canvas && tools);
  EXPECT_LE(canvas->xMax(), tools->x);
  c->Click("Fill");
  // If the quad stayed where an upright layout puts it, the tap would reach another texel and fill
  // the wrong region or none. The two counts below would show that.
  c->TapCanvas(kRight);
  const engine::Color32 colour = ToColor32(c->draw().tools._color);
  EXPECT_EQ(c->Count(kRightInside, [colour](engine::Color32 t) { return Near(t, colour); }),
            Area(kRightInside, c->W(), c->H()));
  EXPECT_EQ(c->Count(kLeftInside, IsWhite), Area(kLeftInside, c->W(), c->H()));
}

}  // namespace
}  // namespace painttest
