#pragma once
// What the event system hands to handlers. One PointerEventData lives per pointer (the mouse,
// or each finger) from press to release, so handlers can keep comparing its fields.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace engine::ui {

class Canvas;
class EventSystem;
class Graphic;

struct RaycastResult {
  Object* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  int sortingOrder = 0;
  int depth = 0;  // draw order within its canvas layer; later is on top
  Vec2 screenPosition;
  bool isValid() const { return gameObject != nullptr; }
};

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* system) : eventSystem(system) {}
  virtual ~BaseEventData() = default;
  EventSystem* eventSystem;
  bool used = false;
  void Use() { used = true; }
  Object* selectedObject() const;
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };
  using BaseEventData::BaseEventData;

  int pointerId = -1;  // -1 the mouse, else the finger id
  InputButton button = InputButton::Left;
  Vec2 position;       // screen pixels, bottom-left origin
  Vec2 delta;          // since the last frame
  Vec2 pressPosition;
  Vec2 scrollDelta;    // wheel notches, y up
  float clickTime = 0;
  int clickCount = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  bool isDown = false;  // between press and release

  Ref<Object> pointerEnter;    // the object under the pointer
  Ref<Object> pointerPress;    // the object that took the press (a down or click handler)
  Ref<Object> rawPointerPress; // the object hit by the press
  Ref<Object> pointerDrag;     // the object that takes the drag (nearest drag handler)
  std::vector<Ref<Object>> hovered;  // objects the pointer entered, innermost first
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  bool IsPointerMoving() const { return delta.SqrLength() > 0; }
};

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;
  MoveDirection moveDir = MoveDirection::None;
  Vec2 moveVector;
};

}  // namespace engine::ui
