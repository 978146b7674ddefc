/*
 * Translates SDL's event queue into calls on the input state and a set of flags for the app. Pump
 * empties the queue without waiting, passing input on in the order it arrived and gathering window
 * and lifecycle events into the AppEvents it returns. WaitForEvent is the sleeping counterpart: it
 * returns once an event is there or the time is up, and leaves the event for Pump to take.
 */
#include "engine/backend/sdl/SdlEvents.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace engine {
namespace {

Key MapKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_z: return Key::Z;
    // "+" shares a key with "=" on most layouts: either zooms in.
    case SDLK_PLUS: case SDLK_EQUALS: case SDLK_KP_PLUS: return Key::Plus;
    case SDLK_MINUS: case SDLK_KP_MINUS: return Key::Minus;
    case SDLK_LCTRL: case SDLK_RCTRL: return Key::Ctrl;
    case SDLK_F11: return Key::F11;
    default: return Key::Other;
  }
}

// Buttons other than these three become -1, which Pump still passes on.
int MapButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// Can only switch touch simulation off, never on, for the length of one event. The destructor
// restores the setting, so each mouse case needs its own braces to end the scope before the next
// event.
struct SimulatedTouch {
  SimulatedTouch(InputState& input, bool allowed) : input_(input), saved_(input.simulateTouchWithMouse) {
    input.simulateTouchWithMouse = saved_ && allowed;
  }
  ~SimulatedTouch() { input_.simulateTouchWithMouse = saved_; }
  InputState& input_;
  bool saved_;
};

}  // namespace

AppEvents SdlEvents::Pump(InputState& input, Vec2Int screen, Vec2 scale) {
  AppEvents events;
  const float h = static_cast<float>(screen.y);
  // SDL counts y downwards from the top, the engine upwards from the bottom. Mouse positions are
  // scaled first: with a screen height of 1080 and a scale of 2, y = 100 becomes 1080 - 200 = 880.
  auto flip = [h, scale](float x, float y) { return Vec2{x * scale.x, h - y * scale.y}; };
  // Finger positions arrive as fractions of the window and are multiplied by the screen size in
  // the call below, so scale must not be applied again: 0.25 of 1080 is 270, which flips to 810.
  auto flipTouch = [h](float x, float y) { return Vec2{x, h - y}; };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    events.any = true;
    switch (e.type) {
      case SDL_QUIT: case SDL_APP_TERMINATING: events.quit = true; break;
      // Pausing clears an earlier resume, but resuming leaves paused set. Leaving and coming back
      // within one pump therefore reports both, while coming back and leaving reports only the
      // pause.
      case SDL_APP_WILLENTERBACKGROUND: events.paused = true; events.resumed = false; break;
      case SDL_APP_DIDENTERFOREGROUND: events.resumed = true; break;
      case SDL_APP_LOWMEMORY: events.lowMemory = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) events.resized = true;
        // A desktop has no background: a minimised window is the nearest thing, and nobody
        // sees it play on (a memory clock running out, an ad's play time passing).
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) { events.paused = true; events.resumed = false; }
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) events.resumed = true;
        break;
      // A finger also moves SDL's mouse; it then updates the pointer but is no second touch.
      case SDL_MOUSEMOTION: {
        SimulatedTouch scope(input, e.motion.which != SDL_TOUCH_MOUSEID);
        input.MouseMove(flip(e.motion.x, e.motion.y));
        break;
      }
      case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: {
        SimulatedTouch scope(input, e.button.which != SDL_TOUCH_MOUSEID);
        input.MouseButton(MapButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN, flip(e.button.x, e.button.y));
        break;
      }
      case SDL_MOUSEWHEEL: input.Wheel(e.wheel.preciseY); break;
      case SDL_FINGERDOWN: case SDL_FINGERMOTION: case SDL_FINGERUP: {
        TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
        input.TouchEvent(static_cast<int>(e.tfinger.fingerId), phase,
                         flipTouch(e.tfinger.x * screen.x, e.tfinger.y * screen.y));
        break;
      }
      case SDL_KEYDOWN: case SDL_KEYUP:
        // A held key sends further key-down events marked as repeats; dropping them leaves one
        // down and one up for each press.
        if (!e.key.repeat) input.KeyEvent(MapKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        break;
      default: break;
    }
  }
  return events;
}

void SdlEvents::WaitForEvent(double seconds) {
  // Rounded up so that a short wait still sleeps: 0.0004 s becomes 1 ms, where truncation would
  // give 0 and return at once. Times already past count as 0.
  const int ms = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000));
  // Given no event to fill in, SDL leaves the one that ended the wait in the queue.
  SDL_WaitEventTimeout(nullptr, ms);
}

}  // namespace engine
