#pragma once
// Pumps SDL's events into the engine's input state and app notifications.
#include "engine/core/Math.h"

namespace engine {

class InputState;

struct AppEvents {
  bool quit = false;
  // The app went to the background (a phone's, or a minimised window) this frame, or came
  // back; both when it went and came back within the frame. A phone reports both kinds at
  // once, and a window is also restored from maximised: only a change counts (AppHost).
  bool paused = false;
  bool resumed = false;
  bool lowMemory = false;
  bool resized = false;
  bool any = false;       // any event at all (input, the window shown, exposed, resized...)
};

class SdlEvents {
 public:
  // screenHeight converts SDL's top-left y to the engine's bottom-left y; touch events
  // arrive normalised and are scaled by the screen size. Mouse events arrive in window
  // coordinates, which a scaled (high-DPI) desktop makes smaller than the drawn pixels:
  // pixelScale (drawn pixels per window unit) brings them into the pixels the app draws in.
  static AppEvents Pump(InputState& input, Vec2Int screenSize, Vec2 pixelScale = {1, 1});
  // Sleeps until an event arrives or `seconds` have passed; the event stays queued.
  static void WaitForEvent(double seconds);
};

}  // namespace engine
