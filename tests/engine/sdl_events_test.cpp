// Pointer events from SDL reach the app in the pixels it draws in: on a scaled (high-DPI)
// desktop the window reports half-size coordinates that must be scaled up, or every tap
// lands in the wrong place; touches arrive normalised and need no scale.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backend/sdl/SdlEvents.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/input/Input.h"

namespace {

using engine::Vec2;

class SdlEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = engine::SdlWindow::Create({.width = 200, .height = 100, .headless = true});
    ASSERT_NE(window_, nullptr);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  static void PushMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
  }
  static void PushKey(SDL_Keycode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = code;
    SDL_PushEvent(&e);
  }
  std::unique_ptr<engine::SdlWindow> window_;
};

TEST_F(SdlEventsTest, PointerIsScaledIntoDrawnPixels) {
  struct Case {
    Vec2 scale;
    Vec2 expected;  // bottom-left origin, screen 400 x 200 drawn pixels
  };
  for (const Case& c : {Case{{1, 1}, {100, 160}}, Case{{2, 2}, {200, 120}}, Case{{1.5f, 1.5f}, {150, 140}}}) {
    PushMotion(100, 40);
    engine::SdlEvents::Pump(engine::Input::state(), {400, 200}, c.scale);
    const Vec2 seen = engine::Input::mousePosition();
    EXPECT_FLOAT_EQ(seen.x, c.expected.x) << "scale " << c.scale.x;
    EXPECT_FLOAT_EQ(seen.y, c.expected.y) << "scale " << c.scale.x;
  }
}

TEST_F(SdlEventsTest, DesktopKeysAreMapped) {
  struct Case {
    SDL_Keycode code;
    engine::Key key;
  };
  for (const Case& c : {Case{SDLK_EQUALS, engine::Key::Plus}, Case{SDLK_KP_PLUS, engine::Key::Plus},
                        Case{SDLK_MINUS, engine::Key::Minus}, Case{SDLK_KP_MINUS, engine::Key::Minus},
                        Case{SDLK_RCTRL, engine::Key::Ctrl}, Case{SDLK_F11, engine::Key::F11},
                        Case{SDLK_ESCAPE, engine::Key::Escape}}) {
    PushKey(c.code, true);
    engine::SdlEvents::Pump(engine::Input::state(), {400, 200});
    EXPECT_TRUE(engine::Input::GetKeyDown(c.key)) << SDL_GetKeyName(c.code);
    PushKey(c.code, false);
    engine::SdlEvents::Pump(engine::Input::state(), {400, 200});
    engine::Input::state().BeginFrame();
  }
}

TEST(SdlWindowScale, DrawnPixelsPerWindowUnit) {
  EXPECT_EQ(engine::SdlWindow::PixelScale({800, 600}, {1600, 1200}), (Vec2{2, 2}));
  EXPECT_EQ(engine::SdlWindow::PixelScale({800, 600}, {800, 600}), (Vec2{1, 1}));
  // A window being made or torn down reports nothing useful: no scale rather than a division by 0.
  EXPECT_EQ(engine::SdlWindow::PixelScale({0, 0}, {800, 600}), (Vec2{1, 1}));
}

}  // namespace
