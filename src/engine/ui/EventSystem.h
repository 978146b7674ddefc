#pragma once
// Turns pointer, touch and key input into UI events; one per scene (EventSystem::current() is
// the newest enabled one). Every Update:
//   1. Canvas::ForceUpdateCanvases() (layouts are current before hit tests);
//   2. keyboard navigation: arrows move the selection (with key repeat), "Submit" submits
//      to the selected object (a button clicks), "Cancel" cancels;
//   3. pointers: each finger (or the mouse when no finger is down) is hit-tested; a press
//      sends pointer down to the nearest down (else click) handler above the hit; release
//      sends pointer up there and a click only when released over that same handler and no
//      drag started; moving past the drag threshold begins a drag on the nearest drag
//      handler above the pressed object (so a drag on a button in a list scrolls the list,
//      and that button then gets pointer up); once a drag began, the release clicks
//      nothing, not even an object that handles both; the wheel scrolls what is under the
//      mouse. Hover sends pointer enter/exit.
// Handlers may deactivate or destroy objects; pointers hold checked references only.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"

namespace engine::ui {

class PointerInput;

class EventSystem : public Component {
 public:
  EventSystem();
  ~EventSystem() override;

  static EventSystem* current();

  Ref<Object> firstSelectedGameObject;
  bool sendNavigationEvents = true;
  int pixelDragThreshold = 10;
  // Screen density in dots per inch; 0 = unknown (desktop), then the threshold is used as is.
  static inline float screenDpi = 0;
  float dragThreshold() const;
  float navigationRepeatDelay = 0.5f;
  float navigationRepeatRate = 0.1f;

  Object* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(Object* selected);
  bool alreadySelecting() const { return selecting_; }

  // Every UI element at a screen point, topmost first.
  void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results) const;
  // Whether the pointer (the mouse, or the first finger) is over a UI element now.
  bool IsPointerOverGameObject() const;
  bool IsPointerOverGameObject(int pointerId) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ProcessNavigation();
  bool MoveKeyFired(MoveDirection& dir);

  Ref<Object> selected_;
  bool selecting_ = false;
  std::unique_ptr<PointerInput> pointers_;
  MoveDirection heldDirection_ = MoveDirection::None;
  double nextRepeat_ = 0;
};

}  // namespace engine::ui
