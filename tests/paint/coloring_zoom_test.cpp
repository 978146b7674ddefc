// Zoom and pan on the paint screen: the zoom button, the wheel and a drag move the camera
// within the picture, a stroke after any zoom and pan lands under the finger, and leaving
// the screen puts the camera back.
#include <gtest/gtest.h>

#include "ColoringApp.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "paint/CameraZoom.h"

namespace painttest {
namespace {

using Plumwick::CameraZoom;
using Plumwick::DrawManager;
using Plumwick::PaintToolState;

// Drives the paint scene's camera through wheel turns, clicks and drags, and checks where it ends
// up and which texels it shows. The fixture starts a new app for each test in the drawing state,
// so a test clicks ActiverZoom before a wheel turn or drag can move the view, and Futre to paint
// again. CameraZoom::currentOrthographicSize is the size aimed at and the camera's own
// orthographicSize eases towards it, so time must run before the camera is read. A smaller size is
// a closer view: 5 at the start, 2 at the nearest.
class ColoringZoom : public ::testing::Test {
 protected:
  void SetUp() override { c = ColoringApp::Boxes(data.str(), 540, 960, "full", 1); }
  engine::Camera& camera() { return *engine::Camera::main(); }
  void Wheel(float direction, int turns) {
    // Each turn gets a frame of its own, so that the turns are read one by one.
    for (int i = 0; i < turns; ++i) {
      engine::Input::state().Wheel(direction);
      c->app().Frames(1);
    }
    c->app().Seconds(1.5f);  // the camera eases to the size
  }
  // The texel under a window point, as the zoomed and panned camera shows it.
  std::optional<engine::Vec2> TexelUnder(engine::Vec2 window) {
    // Window points count y from the top and screen points from the bottom: with a height of 960,
    // y 200 becomes 760.
    const engine::Vec2 screen{window.x, static_cast<float>(engine::Screen::height()) - window.y};
    return CameraZoom::ScreenToTexel(camera(), screen, *c->draw().canvas.RenderMesh, c->draw().canvas.TextureDimensions);
  }
  // Declared before the app, so it is destroyed after it and the folder outlives the app that uses
  // it.
  testsupport::TempDir data;
  std::unique_ptr<ColoringApp> c;
};

TEST_F(ColoringZoom, TheWheelZoomsOnlyInTheZoomStateAndStaysBetweenTwoAndFive) {
  Wheel(1, 5);
  EXPECT_FLOAT_EQ(camera().orthographicSize, 5) << "painting, the wheel does nothing";
  c->Click("ActiverZoom");
  ASSERT_EQ(c->draw().tools.mode, PaintToolState::Mode::Zoom);
  EXPECT_TRUE(c->draw().panels.ZoomIndicator->activeSelf());
  // More turns than the range needs, so the size runs into its limit; the aimed-at size is then
  // exact, the eased one only near.
  Wheel(1, 40);
  EXPECT_FLOAT_EQ(CameraZoom::currentOrthographicSize, 2);
  EXPECT_NEAR(camera().orthographicSize, 2, 0.01f);
  Wheel(-1, 80);
  EXPECT_FLOAT_EQ(CameraZoom::currentOrthographicSize, 5);
  EXPECT_NEAR(camera().orthographicSize, 5, 0.01f);
  c->Click("Futre");
  EXPECT_EQ(c->draw().tools.mode, PaintToolState::Mode::Draw);
  EXPECT_FALSE(c->draw().panels.ZoomIndicator->activeSelf());
}

TEST_F(ColoringZoom, ADragInTheZoomStatePansAndPaintsNothing) {
  const engine::Image before = c->paint();
  c->Click("ActiverZoom");
  Wheel(1, 10);
  // Read after the zoom has eased, so that the difference comes from the drag alone.
  const engine::Vec3 start = camera().gameObject()->position();
  c->DragCanvas({0.7f, 0.3f}, {0.3f, 0.7f}, 0.5f);
  c->app().Seconds(1);
  const engine::Vec3 moved = camera().gameObject()->position();
  EXPECT_GT(moved.x, start.x + 0.3f) << "the camera goes the other way from the finger";
  EXPECT_LT(moved.y, start.y - 0.3f);
  EXPECT_TRUE(std::equal(before.pixels().begin(), before.pixels().end(), c->paint().pixels().begin(),
                         [](engine::Color32 a, engine::Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }));
}

// However far the drag goes, every corner of the canvas still shows the picture.
TEST_F(ColoringZoom, TheViewNeverLeavesThePicture) {
  c->Click("ActiverZoom");
  Wheel(1, 8);
  const engine::Vec2 corners[] = {{0.005f, 0.005f}, {0.995f, 0.005f}, {0.005f, 0.995f}, {0.995f, 0.995f}};
  const engine::Vec2 drags[][2] = {{{0.9f, 0.5f}, {0.1f, 0.5f}}, {{0.1f, 0.5f}, {0.9f, 0.5f}},
                                   {{0.5f, 0.9f}, {0.5f, 0.1f}}, {{0.5f, 0.1f}, {0.5f, 0.9f}}};
  for (const auto& drag : drags) {
    // Repeated drags push on past the limit; the camera is not put back between directions, so
    // each starts from where the last one ended.
    for (int i = 0; i < 3; ++i) c->DragCanvas(drag[0], drag[1], 0.3f);
    c->app().Seconds(1);
    for (engine::Vec2 corner : corners)
      EXPECT_TRUE(TexelUnder(c->Window(corner)).has_value())
          << "drag to " << drag[1].x << ", " << drag[1].y << ": corner " << corner.x << ", " << corner.y;
  }
}

TEST_F(ColoringZoom, AStrokeAfterZoomAndPanLandsUnderTheFinger) {
  c->Click("ActiverZoom");
  Wheel(1, 9);
  c->DragCanvas({0.6f, 0.6f}, {0.4f, 0.4f}, 0.4f);
  c->app().Seconds(1);
  ASSERT_LT(camera().orthographicSize, 3.5f);
  c->Click("Futre");
  c->draw().SizeValue(7);

  const engine::Vec2 finger = c->Window({0.15f, 0.8f});
  const auto texel = TexelUnder(finger);
  ASSERT_TRUE(texel);
  const engine::Vec2Int t{static_cast<int>(texel->x), static_cast<int>(texel->y)};
  // A tolerance of 0 asks for pure white, so the marker colour found here later must come from the
  // tap.
  ASSERT_TRUE(Near(c->paint().GetPixel(t.x, t.y), {255, 255, 255, 255}, 0)) << "the finger is on blank paper";
  const engine::Color32 marker = ToColor32(c->draw().tools._color);
  c->app().Tap(finger.x, finger.y);
  c->app().Frames(2);

  EXPECT_TRUE(Near(c->paint().GetPixel(t.x, t.y), marker, 4)) << "painted at texel " << t.x << ", " << t.y;
  const engine::Vec2Int unzoomed{static_cast<int>(0.15f * c->W()), static_cast<int>(0.8f * c->H())};
  // The two texels must lie well apart, or the next check proves nothing: 30 across and 15 up make
  // 45 and pass.
  ASSERT_GT(std::abs(unzoomed.x - t.x) + std::abs(unzoomed.y - t.y), 40);
  EXPECT_FALSE(Near(c->paint().GetPixel(unzoomed.x, unzoomed.y), marker, 4)) << "not where an unzoomed view has it";
  c->app().Seconds(1.6f);  // the sparkles of the release are gone
  const engine::Color32 shown = c->app().ScreenPixel(static_cast<int>(finger.x), static_cast<int>(finger.y));
  EXPECT_TRUE(Near(shown, marker, 12)) << "the screen shows the dot under the finger, not " << int(shown.r) << " "
                                       << int(shown.g) << " " << int(shown.b);
}

TEST_F(ColoringZoom, LeavingPutsTheCameraBack) {
  c->Click("ActiverZoom");
  Wheel(1, 10);
  c->DragCanvas({0.7f, 0.5f}, {0.3f, 0.5f}, 0.3f);
  c->app().Seconds(1);
  // The camera must have left the middle, or finding it there after Back would prove nothing.
  ASSERT_NE(camera().gameObject()->position().x, 0);
  // Kept from before the click, so that the checks look at the same camera whichever is main
  // afterwards.
  engine::Camera* eye = &camera();
  c->Click("Back");
  EXPECT_FLOAT_EQ(eye->orthographicSize, 5);
  EXPECT_EQ(eye->gameObject()->position(), (engine::Vec3{0, 0, -10}));
  EXPECT_FLOAT_EQ(CameraZoom::currentOrthographicSize, 5);
  c->app().Frames(3);
  EXPECT_FLOAT_EQ(eye->orthographicSize, 5) << "the easing does not bring the zoom back";
  EXPECT_EQ(eye->gameObject()->position(), (engine::Vec3{0, 0, -10}));
}

}  // namespace
}  // namespace painttest
