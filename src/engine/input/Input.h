#pragma once
// Input as the app reads it: pointer, touches, wheel, axes and buttons, in engine screen
// space (pixels, origin bottom-left, y up). The backend (or an app script, or a test) feeds
// raw events into InputState; Input is the read side, frozen for the duration of a frame.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// Plus and Minus are the keys that zoom on a desktop (main row and keypad); Ctrl is either
// Control key; F11 toggles full screen.
enum class Key { None, Escape, Return, Space, Backspace, Tab, Left, Right, Up, Down, Z, Plus, Minus, Ctrl, F11, Other };

// The write side: one per engine, filled between frames.
class InputState {
 public:
  void BeginFrame();  // ages "down/up this frame" flags, settles touch phases

  void MouseMove(Vec2 position);
  void MouseButton(int button, bool down, Vec2 position);
  void Wheel(float dy);
  void TouchEvent(int fingerId, TouchPhase phase, Vec2 position);
  void KeyEvent(Key key, bool down);
  // Whether any input came in since the last call, or a button, key or finger is still down.
  bool TakeActivity();
  // With the multi-touch switch off, only the first finger is reported.
  bool multiTouchEnabled = true;
  // A real mouse also reports touch 0 on touch devices; on desktop a pressed mouse acts as
  // one finger so that touch-driven code (pinch, paint) works with a mouse too.
  bool simulateTouchWithMouse = true;

 private:
  friend class Input;
  Vec2 mousePosition_;
  Vec2 previousMouse_;
  bool buttons_[3] = {};
  bool downThisFrame_[3] = {};
  bool upThisFrame_[3] = {};
  float wheel_ = 0;
  std::vector<Touch> touches_;
  bool keys_[static_cast<int>(Key::Other) + 1] = {};
  bool keysDown_[static_cast<int>(Key::Other) + 1] = {};
  bool keysUp_[static_cast<int>(Key::Other) + 1] = {};
  bool fed_ = false;
  // A press's release, or a finger's end, that came in the frame it began, a release that
  // came after a move of the held pointer, and a move that came after a press: applied by the
  // next BeginFrame, so every press is seen down for one frame where it came down, and every
  // place the pointer reached while held is seen held.
  bool releaseNextFrame_[3] = {};
  std::optional<Vec2> moveNextFrame_;
  std::vector<std::pair<int, TouchPhase>> endNextFrame_;
  Vec2 FingerPosition(int fingerId) const;
};

class Input {
 public:
  static InputState& state();

  static Vec2 mousePosition() { return state().mousePosition_; }
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mouseScrollDelta() { return {0, state().wheel_}; }

  static int touchCount();
  static Touch GetTouch(int index);
  static bool multiTouchEnabled() { return state().multiTouchEnabled; }
  static void SetMultiTouchEnabled(bool on) { state().multiTouchEnabled = on; }

  // "Horizontal", "Vertical" (arrow keys), "Mouse X", "Mouse Y" (pointer motion this frame,
  // in pixels / 10), "Mouse ScrollWheel" (wheel notches this frame).
  static float GetAxis(std::string_view name);
  // "Submit" (Return, Space), "Cancel" (Escape; Android back).
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);
};

}  // namespace engine
