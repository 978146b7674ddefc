/*
 * Runs UI input for the newest enabled event system and keeps the selected object. Each Update
 * brings canvases up to date, then handles navigation keys, then pointers, so both work on current
 * rectangles. Navigation talks to the selected object through ExecuteEvents, while pointer work is
 * left to PointerInput.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerInput.h"

namespace engine::ui {
namespace {
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  return systems;
}
}  // namespace

Object* BaseEventData::selectedObject() const {
  return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
}

EventSystem::EventSystem() : pointers_(std::make_unique<PointerInput>(*this)) {}
// Defined here, where PointerInput is a complete type, as the unique_ptr needs to delete it.
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
  auto& systems = Systems();
  return systems.empty() ? nullptr : systems.back();
}

void EventSystem::OnEnable() { Systems().push_back(this); }

void EventSystem::OnDisable() {
  // Pointers are released while this system is still in the list.
  pointers_->ReleaseAll();
  std::erase(Systems(), this);
}

float EventSystem::dragThreshold() const {
  // Densities up to 160 leave the threshold alone; at 480 dpi the default 10 pixels become 30.
  const float scale = screenDpi > 0 ? std::max(1.f, screenDpi / 160.f) : 1.f;
  return static_cast<float>(pixelDragThreshold) * scale;
}

void EventSystem::SetSelectedGameObject(Object* selected) {
  // A handler that selects something during a change is ignored, which prevents recursion; its
  // request is dropped, not queued.
  if (selecting_ || selected == selected_.get()) return;
  selecting_ = true;
  BaseEventData data(this);
  ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), data, &IDeselectHandler::OnDeselect);
  // Set between the two events: deselect handlers still see the old selection, select handlers the
  // new one.
  selected_ = selected;
  ExecuteEvents::Execute<ISelectHandler>(selected, data, &ISelectHandler::OnSelect);
  selecting_ = false;
}

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results) const {
  GraphicRaycaster::RaycastAll(screenPoint, results);
}

bool EventSystem::IsPointerOverGameObject() const {
  const Vec2 p = Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
  static std::vector<RaycastResult> hits;
  RaycastAll(p, hits);
  return !hits.empty();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  // Uses the hit stored for this pointer instead of casting again; an unknown id gives false.
  const PointerEventData* data = pointers_->Find(pointerId);
  return data && data->pointerCurrentRaycast.isValid();
}

void EventSystem::Update() {
  // Older enabled systems stay idle, so input is not handled twice.
  if (current() != this) return;
  Canvas::ForceUpdateCanvases();
  if (sendNavigationEvents) ProcessNavigation();
  pointers_->Process();
}

// Writes dir only when it returns true. With the default timing, a key pressed at 2.0 s fires at
// once, again from 2.5 s, then about every 0.1 s.
bool EventSystem::MoveKeyFired(MoveDirection& dir) {
  struct KeyDir { Key key; MoveDirection dir; };
  static constexpr KeyDir keys[] = {{Key::Left, MoveDirection::Left}, {Key::Right, MoveDirection::Right},
                                    {Key::Up, MoveDirection::Up}, {Key::Down, MoveDirection::Down}};
  for (const auto& k : keys) {
    if (Input::GetKeyDown(k.key)) {
      heldDirection_ = dir = k.dir;
      nextRepeat_ = Time::unscaledTime + navigationRepeatDelay;
      return true;
    }
  }
  for (const auto& k : keys) {
    // Only the last pressed direction repeats: if Left is held while Right is pressed and
    // released, Left stays silent until pressed again.
    if (k.dir != heldDirection_ || !Input::GetKey(k.key)) continue;
    if (Time::unscaledTime < nextRepeat_) return false;
    nextRepeat_ = Time::unscaledTime + navigationRepeatRate;
    dir = k.dir;
    return true;
  }
  heldDirection_ = MoveDirection::None;
  return false;
}

void EventSystem::ProcessNavigation() {
  MoveDirection dir;
  if (MoveKeyFired(dir)) {
    // With nothing selected, the first arrow press only selects the starting object and does not
    // move on from it.
    if (!selected_) {
      if (Object* first = firstSelectedGameObject.get(); first && first->activeInHierarchy()) SetSelectedGameObject(first);
    } else {
      AxisEventData axis(this);
      axis.moveDir = dir;
      axis.moveVector = dir == MoveDirection::Left ? Vec2{-1, 0} : dir == MoveDirection::Right ? Vec2{1, 0}
                        : dir == MoveDirection::Up ? Vec2{0, 1} : Vec2{0, -1};
      ExecuteEvents::Execute<IMoveHandler>(selected_.get(), axis, &IMoveHandler::OnMove);
    }
  }
  BaseEventData data(this);
  // Read after the move, so Submit in the same frame goes to the newly selected object.
  if (Input::GetButtonDown("Submit")) ExecuteEvents::Execute<ISubmitHandler>(selected_.get(), data, &ISubmitHandler::OnSubmit);
  if (Input::GetButtonDown("Cancel")) ExecuteEvents::Execute<ICancelHandler>(selected_.get(), data, &ICancelHandler::OnCancel);
}

}  // namespace engine::ui
