/*
 * Turns touch and mouse state into pointer events on UI objects, one round per call of Process().
 * Each pointer keeps a PointerEventData between rounds, and each round raycasts before anything
 * else, because press, release, move and drag all read the current raycast result. Press chooses
 * the press and drag targets, move keeps the hovered chain up to date, drag may take over from the
 * press, and release ends them all. A touch pointer is removed on release, while the mouse, with
 * id -1, stays.
 */
#include "engine/ui/PointerInput.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine::ui {
namespace {
constexpr float kDoubleClickSeconds = 0.3f;

// Finds the nearest common ancestor, counting a and b themselves; null if either is null or they
// share none.
Object* CommonRoot(Object* a, Object* b) {
  for (Object* x = a; x; x = x->parent())
    for (Object* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}
}  // namespace

const PointerEventData* PointerInput::Find(int pointerId) const {
  for (const auto& p : pointers_)
    if (p->pointerId == pointerId) return p.get();
  return nullptr;
}

// A known pointer's delta is measured from the previous call, so a second call in the same round
// would wipe out the movement. The returned reference points into a heap object and survives
// growth of the vector, but not Remove().
PointerEventData& PointerInput::Get(int pointerId, Vec2 position, bool& created) {
  for (auto& p : pointers_) {
    if (p->pointerId != pointerId) continue;
    created = false;
    p->delta = position - p->position;
    p->position = position;
    return *p;
  }
  created = true;
  auto data = std::make_unique<PointerEventData>(&system_);
  data->pointerId = pointerId;
  data->position = position;
  pointers_.push_back(std::move(data));
  return *pointers_.back();
}

void PointerInput::Remove(int pointerId) {
  std::erase_if(pointers_, [pointerId](const auto& p) { return p->pointerId == pointerId; });
}

void PointerInput::Process() {
  // While there is any touch the mouse is not processed at all.
  if (Input::touchCount() > 0) ProcessTouches();
  else ProcessMouse();
}

void PointerInput::ProcessTouches() {
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch t = Input::GetTouch(i);
    bool created;
    PointerEventData& data = Get(t.fingerId, t.position, created);
    const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // A tap that began and ended between two frames still presses first.
    const bool pressed = t.phase == TouchPhase::Began || (released && !data.isDown);
    Raycast(data);
    if (pressed) ProcessPress(data);
    if (released) {
      ProcessRelease(data, true);
      // This destroys data, so the loop must go on without the move and drag steps.
      Remove(t.fingerId);
      continue;
    }
    ProcessMove(data);
    ProcessDrag(data);
  }
}

void PointerInput::ProcessMouse() {
  bool created;
  PointerEventData& data = Get(-1, Input::mousePosition(), created);
  Raycast(data);
  if (Input::GetMouseButtonDown(0)) ProcessPress(data);
  // Without isDown, a button released after a press that was not processed here would send a stray
  // release.
  if (Input::GetMouseButtonUp(0) && data.isDown) ProcessRelease(data, false);
  ProcessMove(data);
  ProcessDrag(data);
  const Vec2 wheel = Input::mouseScrollDelta();
  if (wheel.SqrLength() > 0) {
    data.scrollDelta = wheel;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject, data, &IScrollHandler::OnScroll);
    data.scrollDelta = {};
  }
}

// Only the first hit counts, and an empty result clears the target of the previous round.
void PointerInput::Raycast(PointerEventData& data) {
  GraphicRaycaster::RaycastAll(data.position, hits_);
  data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
}

void PointerInput::ProcessPress(PointerEventData& data) {
  Object* over = data.pointerCurrentRaycast.gameObject;
  data.isDown = true;
  data.eligibleForClick = true;
  data.delta = {};
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  // Pressing elsewhere than on the selected control deselects it.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != system_.currentSelectedGameObject())
    system_.SetSelectedGameObject(nullptr);
  // Enter is sent before down, so a finger that has just landed is hovering the object by the time
  // it is pressed.
  if (data.pointerEnter.get() != over) HandleEnterExit(data, over);
  Object* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data, &IPointerDownHandler::OnPointerDown);
  // If nobody handles the down event, the click handler still becomes the press target, so that
  // release can match it.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  const float now = static_cast<float>(Time::unscaledTime);
  const bool repeat = pressed && pressed == data.pointerPress.get() && now - data.clickTime < kDoubleClickSeconds;
  data.clickCount = repeat ? data.clickCount + 1 : 1;
  data.clickTime = now;
  data.pointerPress = pressed;
  data.rawPointerPress = over;
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
  if (Object* drag = data.pointerDrag.get())
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// Sends up first, then either click or drop, then end drag. The drag fields are cleared last
// because drop and end drag depend on them.
void PointerInput::ProcessRelease(PointerEventData& data, bool isTouch) {
  Object* over = data.pointerCurrentRaycast.gameObject;
  Object* press = data.pointerPress.get();
  ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
  Object* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // The click handler under the pointer at release must be the pressed object, so sliding off a
  // button before letting go cancels its click.
  if (press && press == clickHandler && data.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(press, data, &IPointerClickHandler::OnPointerClick);
  else if (data.pointerDrag && data.dragging)
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, data, &IDropHandler::OnDrop);
  data.isDown = false;
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  if (Object* drag = data.pointerDrag.get(); drag && data.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
  data.dragging = false;
  data.pointerDrag = nullptr;
  // A lifted finger no longer hovers over anything, whereas the mouse is still over some object or
  // none.
  if (isTouch) HandleEnterExit(data, nullptr);
  else if (data.pointerEnter.get() != over) HandleEnterExit(data, over);
}

void PointerInput::ProcessMove(PointerEventData& data) {
  Object* over = data.pointerCurrentRaycast.gameObject;
  if (data.pointerEnter.get() != over || (over && !data.pointerEnter)) HandleEnterExit(data, over);
}

void PointerInput::ProcessDrag(PointerEventData& data) {
  Object* drag = data.pointerDrag.get();
  if (!drag || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    const float threshold = system_.dragThreshold();
    // Compares squares to avoid a root: with a threshold of 10, a move of (6, 7) gives 85 < 100
    // and waits, while (8, 7) gives 113 and starts the drag.
    if (data.useDragThreshold && (data.pressPosition - data.position).SqrLength() < threshold * threshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
    data.dragging = true;
    data.eligibleForClick = false;  // a swipe across a control is not a tap on it
  }
  // When the drag belongs to another object, such as a scrolling list around a button, the pressed
  // object gets its up event now and is forgotten, so release sends it neither a second up nor a
  // click.
  if (Object* press = data.pointerPress.get(); press && press != drag) {
    ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  // Read again, because the handlers called above may have cleared or destroyed the target.
  if (Object* target = data.pointerDrag.get())
    ExecuteEvents::Execute<IDragHandler>(target, data, &IDragHandler::OnDrag);
}

// Exits run from the old object up to the common ancestor, enters from the new one, and the
// ancestor itself hears nothing. Moving between two buttons of one panel sends exit to the first
// and enter to the second, but nothing to the panel.
void PointerInput::HandleEnterExit(PointerEventData& data, Object* newEnter) {
  // With no current object, perhaps because it was destroyed, the hovered list is the only record
  // of who is still owed an exit.
  if (!newEnter || !data.pointerEnter) {
    for (auto& h : data.hovered)
      if (Object* o = h.get()) ExecuteEvents::Execute<IPointerExitHandler>(o, data, &IPointerExitHandler::OnPointerExit);
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  Object* old = data.pointerEnter.get();
  if (old == newEnter) return;
  Object* common = CommonRoot(old, newEnter);
  for (Object* t = old; t && t != common; t = t->parent()) {
    ExecuteEvents::Execute<IPointerExitHandler>(t, data, &IPointerExitHandler::OnPointerExit);
    // Entries whose object no longer exists are dropped along the way.
    std::erase_if(data.hovered, [t](const Ref<Object>& h) { return h.get() == t || !h; });
  }
  data.pointerEnter = newEnter;
  for (Object* t = newEnter; t && t != common; t = t->parent()) {
    ExecuteEvents::Execute<IPointerEnterHandler>(t, data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.push_back(t);
  }
}

void PointerInput::ReleaseAll() {
  for (auto& p : pointers_) {
    if (p->isDown) {
      // An emptied raycast makes the release happen over nothing, while the pressed object still
      // gets its up event and a running drag its end.
      p->pointerCurrentRaycast = {};
      ProcessRelease(*p, true);
    } else {
      HandleEnterExit(*p, nullptr);
    }
  }
  pointers_.clear();
}

}  // namespace engine::ui
