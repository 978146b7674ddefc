#include "engine/input/Input.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int KeyIndex(Key k) { return static_cast<int>(k); }
}

void InputState::BeginFrame() {
  std::fill(std::begin(downThisFrame_), std::end(downThisFrame_), false);
  std::fill(std::begin(upThisFrame_), std::end(upThisFrame_), false);
  std::fill(std::begin(keysDown_), std::end(keysDown_), false);
  std::fill(std::begin(keysUp_), std::end(keysUp_), false);
  wheel_ = 0;
  previousMouse_ = mousePosition_;
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // A move held back from the frame of a press: the press was seen where it came down.
  if (moveNextFrame_) {
    const Vec2 to = *moveNextFrame_;
    moveNextFrame_.reset();
    MouseMove(to);
  }
  // Releases held back from the frame that saw their press or their last move: now the next
  // frame sees them.
  for (int b = 0; b < 3; ++b) {
    if (!releaseNextFrame_[b]) continue;
    releaseNextFrame_[b] = false;
    MouseButton(b, false, mousePosition_);
  }
  std::vector<std::pair<int, TouchPhase>> ending;
  ending.swap(endNextFrame_);
  for (auto [fingerId, phase] : ending) TouchEvent(fingerId, phase, FingerPosition(fingerId));
}

Vec2 InputState::FingerPosition(int fingerId) const {
  for (const Touch& t : touches_)
    if (t.fingerId == fingerId) return t.position;
  return mousePosition_;
}

bool InputState::TakeActivity() {
  const bool any = fed_ || !touches_.empty() || std::ranges::any_of(buttons_, [](bool b) { return b; }) ||
                   std::ranges::any_of(keys_, [](bool k) { return k; });
  fed_ = false;
  return any;
}

void InputState::MouseMove(Vec2 position) {
  fed_ = true;
  // A move after a press in the same frame waits for the next one, so the frame of the press
  // sees where the finger came down (a quick stroke starts there, a button is hit there).
  if (moveNextFrame_ || (std::ranges::any_of(downThisFrame_, [](bool d) { return d; }) && position != mousePosition_)) {
    moveNextFrame_ = position;
    return;
  }
  mousePosition_ = position;
  if (simulateTouchWithMouse && buttons_[0]) TouchEvent(-1, TouchPhase::Moved, position);
}

void InputState::MouseButton(int button, bool down, Vec2 position) {
  if (button < 0 || button > 2) return;
  fed_ = true;
  if (moveNextFrame_ && !down) {
    // Behind a held-back move: the release waits with it, where it happened.
    moveNextFrame_ = position;
    releaseNextFrame_[button] = true;
    return;
  }
  mousePosition_ = position;
  // A quick tap (press and release before one frame ran) is a press in this frame and a
  // release in the next: seen at once, a UI element it closes would be gone before the rest
  // of the frame asked what the press was over, and the press would reach the scene below.
  // Likewise a release that comes after the pointer moved in this frame: the frame sees the
  // button held where it went, so a quick stroke reaches the point where the finger lifted.
  const bool movedWhileHeld = buttons_[button] && position != previousMouse_;
  if (!down && (downThisFrame_[button] || movedWhileHeld)) {
    releaseNextFrame_[button] = true;
    return;
  }
  if (down && !buttons_[button]) downThisFrame_[button] = true;
  if (!down && buttons_[button]) upThisFrame_[button] = true;
  buttons_[button] = down;
  if (simulateTouchWithMouse && button == 0)
    TouchEvent(-1, down ? TouchPhase::Began : TouchPhase::Ended, position);
}

void InputState::Wheel(float dy) {
  fed_ = true;
  wheel_ += dy;
}

void InputState::TouchEvent(int fingerId, TouchPhase phase, Vec2 position) {
  fed_ = true;
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  if (phase == TouchPhase::Began) {
    if (it != touches_.end() && it->phase != TouchPhase::Ended) return;
    if (it != touches_.end()) touches_.erase(it);
    touches_.push_back({fingerId, position, {}, TouchPhase::Began});
    return;
  }
  if (it == touches_.end()) return;
  // As a quick mouse tap: a finger that ends in the frame it began ends in the next one.
  if ((phase == TouchPhase::Ended || phase == TouchPhase::Canceled) && it->phase == TouchPhase::Began) {
    it->deltaPosition += position - it->position;
    it->position = position;
    if (std::ranges::none_of(endNextFrame_, [&](const auto& e) { return e.first == fingerId; }))
      endNextFrame_.push_back({fingerId, phase});
    return;
  }
  it->deltaPosition += position - it->position;
  it->position = position;
  if (phase == TouchPhase::Moved) {
    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
  } else {
    it->phase = phase;
  }
}

void InputState::KeyEvent(Key key, bool down) {
  int i = KeyIndex(key);
  fed_ = true;
  if (down && !keys_[i]) keysDown_[i] = true;
  if (!down && keys_[i]) keysUp_[i] = true;
  keys_[i] = down;
}

InputState& Input::state() {
  static InputState state;
  return state;
}

bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && state().buttons_[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && state().downThisFrame_[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && state().upThisFrame_[b]; }

int Input::touchCount() {
  int n = static_cast<int>(state().touches_.size());
  return state().multiTouchEnabled ? n : std::min(n, 1);
}

Touch Input::GetTouch(int index) {
  auto& touches = state().touches_;
  if (index < 0 || index >= touchCount()) return {};
  return touches[index];
}

float Input::GetAxis(std::string_view name) {
  auto& s = state();
  auto key = [&](Key k) { return s.keys_[KeyIndex(k)] ? 1.f : 0.f; };
  if (name == "Horizontal") return key(Key::Right) - key(Key::Left);
  if (name == "Vertical") return key(Key::Up) - key(Key::Down);
  if (name == "Mouse X") return (s.mousePosition_.x - s.previousMouse_.x) / 10.f;
  if (name == "Mouse Y") return (s.mousePosition_.y - s.previousMouse_.y) / 10.f;
  if (name == "Mouse ScrollWheel") return s.wheel_;
  return 0;
}

bool Input::GetButton(std::string_view name) {
  auto& k = state().keys_;
  if (name == "Submit") return k[KeyIndex(Key::Return)] || k[KeyIndex(Key::Space)];
  if (name == "Cancel") return k[KeyIndex(Key::Escape)];
  return false;
}

bool Input::GetButtonDown(std::string_view name) {
  auto& k = state().keysDown_;
  if (name == "Submit") return k[KeyIndex(Key::Return)] || k[KeyIndex(Key::Space)];
  if (name == "Cancel") return k[KeyIndex(Key::Escape)];
  return false;
}

bool Input::GetKeyDown(Key key) { return state().keysDown_[KeyIndex(key)]; }
// A key held at any moment of this frame's input counts as held for it: a quickly typed
// Ctrl+Z delivers Control's release with the Z, or all four events, in one frame.
bool Input::GetKey(Key key) {
  const int i = KeyIndex(key);
  return state().keys_[i] || state().keysDown_[i] || state().keysUp_[i];
}

}  // namespace engine
