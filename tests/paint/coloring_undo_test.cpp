// Undo and the trash button as a child uses them: up to ten strokes come back off the canvas,
// the button greys when there is nothing left to take back, and the trash empties the canvas
// down to the blank picture as one more step that undo takes back.
#include <gtest/gtest.h>

#include <vector>

#include "ColoringApp.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "paint/CameraZoom.h"

namespace painttest {
namespace {

using engine::Image;

bool Same(const Image& a, const Image& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::equal(a.pixels().begin(), a.pixels().end(), b.pixels().begin(),
                    [](engine::Color32 x, engine::Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; });
}

bool UndoEnabled(ColoringApp& c) { return c.draw().panels.UndoButton->interactable(); }

// Eleven marker dots in the background, each in the next palette colour, each far enough
// from the others to change texels of its own.
std::vector<Image> PaintElevenDots(ColoringApp& c) {
  std::vector<Image> before;
  c.Click("Futre");
  for (int i = 0; i < 11; ++i) {
    c.ClickItem("ColorsParent", i % 5);  // colour 5 is locked by coins
    before.push_back(c.paint());
    c.TapCanvas({0.05f + 0.08f * static_cast<float>(i), i % 2 ? 0.1f : 0.9f});
    EXPECT_FALSE(Same(c.paint(), before.back())) << "press " << i + 1 << " painted nothing";
  }
  return before;
}

TEST(ColoringUndo, ElevenPressesThenElevenUndosKeepTheFirstStroke) {
  auto c = ColoringApp::Boxes();
  EXPECT_FALSE(UndoEnabled(*c)) << "nothing to take back yet";
  const std::vector<Image> before = PaintElevenDots(*c);
  EXPECT_EQ(c->draw().layer.UndoCount(), 10);
  EXPECT_TRUE(UndoEnabled(*c));

  // Undo k goes back to the canvas before press 12 - k: presses 11 down to 2.
  for (int k = 1; k <= 10; ++k) {
    c->app().audio().Clear();
    c->Click("UndoButton");
    EXPECT_TRUE(Same(c->paint(), before[11 - k])) << "undo " << k;
    EXPECT_EQ(c->app().audio().PlayCount("Undo"), 1) << "undo " << k;
    EXPECT_EQ(UndoEnabled(*c), k < 10) << "undo " << k;
  }
  EXPECT_FALSE(Same(c->paint(), before[0])) << "the first stroke stays";

  c->app().audio().Clear();
  const Image kept = c->paint();
  c->Click("UndoButton");
  EXPECT_TRUE(Same(c->paint(), kept)) << "the eleventh undo does nothing";
  EXPECT_EQ(c->app().audio().PlayCount("Undo"), 0);
  c->draw().Undo();
  EXPECT_TRUE(Same(c->paint(), kept));
  EXPECT_FALSE(UndoEnabled(*c));
}

TEST(ColoringUndo, TheScreenShowsTheCanvasAsUndoLeftIt) {
  auto c = ColoringApp::Boxes();
  c->Click("Fill");
  const engine::Vec2 left{0.37f, 0.5f};
  const engine::Color32 blank = c->PaintAt(left);
  c->TapCanvas(left);
  const engine::Vec2 p = c->Window({0.3f, 0.6f});
  ASSERT_FALSE(Near(c->app().ScreenPixel(static_cast<int>(p.x), static_cast<int>(p.y)), blank, 12));
  c->Click("UndoButton");
  EXPECT_TRUE(Near(c->app().ScreenPixel(static_cast<int>(p.x), static_cast<int>(p.y)), blank, 12));
}

// A tap on the trash by mistake must not lose the painting: one undo brings it back, and
// the steps before it are still there.
TEST(ColoringUndo, ClearGoesBackToTheBlankPictureAndUndoBringsThePaintingBack) {
  auto c = ColoringApp::Boxes();
  const Image blank = c->paint();
  c->Click("Fill");
  c->TapCanvas({0.37f, 0.5f});
  const Image oneFill = c->paint();
  c->TapCanvas({0.1f, 0.1f});
  const Image painted = c->paint();
  c->app().audio().Clear();
  c->Click("Clear");
  EXPECT_TRUE(Same(c->paint(), blank));
  EXPECT_EQ(c->app().audio().PlayCount("TrashBin"), 1);
  EXPECT_TRUE(UndoEnabled(*c));
  c->Click("UndoButton");
  EXPECT_TRUE(Same(c->paint(), painted)) << "undo after the trash gives the painting back";
  c->Click("UndoButton");
  EXPECT_TRUE(Same(c->paint(), oneFill)) << "the earlier steps are kept";

  c->Click("Clear");
  c->TapCanvas({0.63f, 0.5f});
  c->Click("UndoButton");
  EXPECT_TRUE(Same(c->paint(), blank)) << "painting after a clear undoes back to the cleared page";
}

// A quick tap of the shortcut reaches the app as four events in one frame: Control is up
// again before the frame reads it, and must still count.
TEST(ColoringUndo, QuicklyTypedShortcutsStillWork) {
  auto c = ColoringApp::Boxes();
  c->Click("Fill");
  const engine::Vec2 left{0.37f, 0.5f};
  const engine::Color32 blank = c->PaintAt(left);
  c->TapCanvas(left);
  ASSERT_FALSE(Near(c->PaintAt(left), blank, 12));
  engine::InputState& in = engine::Input::state();
  in.KeyEvent(engine::Key::Ctrl, true);
  in.KeyEvent(engine::Key::Z, true);
  in.KeyEvent(engine::Key::Z, false);
  in.KeyEvent(engine::Key::Ctrl, false);
  c->app().Frames(1);
  EXPECT_TRUE(Near(c->PaintAt(left), blank, 12)) << "Ctrl+Z in one frame undid nothing";

  // Control's press in one frame, the Z with Control's release in the next.
  c->TapCanvas(left);
  ASSERT_FALSE(Near(c->PaintAt(left), blank, 12));
  in.KeyEvent(engine::Key::Ctrl, true);
  c->app().Frames(1);
  in.KeyEvent(engine::Key::Z, true);
  in.KeyEvent(engine::Key::Z, false);
  in.KeyEvent(engine::Key::Ctrl, false);
  c->app().Frames(1);
  EXPECT_TRUE(Near(c->PaintAt(left), blank, 12)) << "Ctrl+Z over two frames undid nothing";

  const float before = Plumwick::CameraZoom::currentOrthographicSize;
  in.KeyEvent(engine::Key::Plus, true);
  in.KeyEvent(engine::Key::Plus, false);
  c->app().Frames(1);
  EXPECT_LT(Plumwick::CameraZoom::currentOrthographicSize, before) << "a quick + zoomed nothing";
}

}  // namespace
}  // namespace painttest
