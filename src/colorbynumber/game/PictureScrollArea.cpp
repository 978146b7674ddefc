/*
 * Turns pointer events into gestures through one state machine: a press enters Click, then
 * movement leads to Move, a second finger to Pinch, and the countdown in Update to Drag. The
 * handlers keep pointers_ in press order, and the move and pinch steps read entries 0 and 1 by
 * position. Gestures and ZoomTo alike write the content's scale or position first and then call
 * KeepInArea, which corrects the position. While ZoomTo plays, Ignoring() drops pointer input.
 */
#include "colorbynumber/game/PictureScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick::PictureColoring {

void PictureScrollArea::Awake() { instance = this; }

engine::ui::RectTransform* PictureScrollArea::RectT() const { return gameObject()->GetComponent<engine::ui::RectTransform>(); }

float PictureScrollArea::CurrentZoom() const { return content ? content->gameObject()->localScale.x : 1.f; }

void PictureScrollArea::SetCurrentZoom(float zoom) {
  if (content) content->gameObject()->localScale = {zoom, zoom, 1};
}

// The pointer handlers and ZoomBy pass this gate first, so the steps they call may use content
// without a null check.
bool PictureScrollArea::Ignoring() const { return !enabled() || isAnimating_ || DisableTouch || !content; }

// The result points into pointers_, so it holds only until an entry is added or erased.
PictureScrollArea::Pointer* PictureScrollArea::FindPointer(int32_t id) {
  for (Pointer& pointer : pointers_)
    if (pointer.id == id) return &pointer;
  return nullptr;
}

float PictureScrollArea::PointerDistance() const {
  return pointers_.size() < 2 ? 0.f : engine::Vec2::Distance(pointers_[0].position, pointers_[1].position);
}

void PictureScrollArea::OnPointerDown(engine::ui::PointerEventData& data) {
  if (Ignoring()) return;
  switch (state_) {
    case State::None:
      pointers_.push_back({data.pointerId, data.position});
      state_ = State::Click;
      timeTillDrag = delayTillDrag;
      break;
    case State::Click:
    case State::Move:
      // Pinch needs two entries, and this adds the second. Presses during Drag or Pinch are not
      // recorded, so their later events find no pointer and are ignored.
      pointers_.push_back({data.pointerId, data.position});
      state_ = State::Pinch;
      lastPinchDist = PointerDistance();
      break;
    case State::Drag:
    case State::Pinch: break;
  }
}

void PictureScrollArea::OnBeginDrag(engine::ui::PointerEventData& data) {
  if (Ignoring() || !FindPointer(data.pointerId)) return;
  if (state_ == State::Click) {
    state_ = State::Move;
    const engine::Vec3 world = content->gameObject()->position();
    // MoveStep keeps this offset constant: a finger at x 300 over content at 500 gives -200, so
    // moving the finger to 320 puts the content at 520.
    moveOffset = pointers_[0].position - engine::Vec2{world.x, world.y};
  } else if (state_ == State::Pinch) {
    lastPinchDist = PointerDistance();
  }
}

void PictureScrollArea::OnDrag(engine::ui::PointerEventData& data) {
  if (Ignoring()) return;
  Pointer* pointer = FindPointer(data.pointerId);
  if (!pointer) return;
  pointer->position = data.position;
  switch (state_) {
    case State::Move:
      MoveStep();
      if (OnMove) OnMove(content->anchoredPosition());
      break;
    case State::Pinch:
      PinchStep();
      if (OnZoom) OnZoom({CurrentZoom(), CurrentZoom()});
      break;
    case State::Drag:
      hasFirstDragHappened = true;
      if (OnDragged) OnDragged(data.position);
      break;
    default: break;
  }
}

void PictureScrollArea::OnPointerUp(engine::ui::PointerEventData& data) {
  if (Ignoring()) return;
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == data.pointerId; });
  if (it == pointers_.end()) return;
  pointers_.erase(it);
  switch (state_) {
    case State::Click:
      state_ = State::None;
      if (OnClick) OnClick(data.position);
      break;
    case State::Drag: {
      state_ = State::None;
      if (OnDragEnd) OnDragEnd();
      // Small children press slowly: a long press that ends where it began is still a tap.
      const engine::ui::EventSystem* events = engine::ui::EventSystem::current();
      const float slop = events ? events->dragThreshold() : 10.f;
      if (engine::Vec2::Distance(data.pressPosition, data.position) <= slop && OnClick) OnClick(data.position);
      break;
    }
    case State::Pinch:
      state_ = State::Move;
      // The remaining finger is now entry 0, whichever was lifted. With the old offset the content
      // would jump at the next move.
      ResetGestureReference();
      break;
    case State::Move: state_ = State::None; break;
    case State::None: break;
  }
  if (state_ == State::None) pointers_.clear();
}

void PictureScrollArea::OnScroll(engine::ui::PointerEventData& data) {
  if (Ignoring() || data.scrollDelta.y == 0) return;
  // A power lets notches multiply: at a step of 1.25, two notches give 1.5625, and one notch back
  // gives 0.8, which undoes one forward.
  ZoomBy(std::pow(wheelZoomStep, data.scrollDelta.y), data.position);
}

void PictureScrollArea::ZoomBy(float factor, engine::Vec2 screenPoint) {
  if (Ignoring()) return;
  // std::clamp needs a low bound no greater than the high one; the inner max keeps that true even
  // if SetMaxZoom goes below minZoom.
  ScaleAround(screenPoint, std::clamp(CurrentZoom() * factor, minZoom, std::max(minZoom, maxZoom)));
  KeepInArea();
  Notify();
}

void PictureScrollArea::MoveStep() {
  const engine::Vec2 target = pointers_[0].position - moveOffset;
  content->gameObject()->SetPosition({target.x, target.y, 0});
  KeepInArea();
}

void PictureScrollArea::PinchStep() {
  const float d = PointerDistance();
  const float s = CurrentZoom();
  // The change in finger distance is added to the zoom: at a zoomScale of 0.01, fingers 50 pixels
  // further apart take it from 1 to 1.5.
  const float zoom = std::clamp(s + (d - lastPinchDist) * zoomScale, minZoom, std::max(minZoom, maxZoom));
  const engine::Vec2 focus = pointers_[0].position + (pointers_[1].position - pointers_[0].position);
  ScaleAround(focus, zoom);
  KeepInArea();
  lastPinchDist = d;
}

// The content point under screenPoint stays there while the scale changes.
void PictureScrollArea::ScaleAround(engine::Vec2 screenPoint, float zoom) {
  const float s = CurrentZoom();
  // Read before the scale changes, since the inverse transform depends on it.
  const engine::Vec2 local = content->gameObject()->InverseTransformPoint(screenPoint);
  SetCurrentZoom(zoom);
  // For local x 100 and a zoom from 1 to 1.5 the origin moves by -50, and the point lies at -50 +
  // 150 = 100, as before.
  content->SetAnchoredPosition(content->anchoredPosition() + local * -(zoom - s));
}

void PictureScrollArea::ZoomTo(float x, float y, float zoom) {
  if (!content) return;
  isAnimating_ = true;
  const engine::Vec2 at = content->anchoredPosition();
  fromValues = {at.x, at.y, CurrentZoom()};
  toValues = {x, y, zoom};
  animTimer = 0;
  animDuration = AnimDuration;
  engine::Engine::Current().RequestFrames(animDuration);
}

void PictureScrollArea::ResetObj() {
  isAnimating_ = false;
  state_ = State::None;
  pointers_.clear();
  if (!content) return;
  SetCurrentZoom(1);
  content->SetAnchoredPosition({0, 0});
}

void PictureScrollArea::Update() {
  if (!content) return;
  if (isAnimating_) {
    animTimer += engine::Time::deltaTime;
    const bool done = animTimer >= animDuration;
    if (done) animTimer = animDuration;
    const float t = animDuration > 0 ? animTimer / animDuration : 1.f;
    // Cubic ease-out: at half the time, 1 - 0.125 = 0.875 of the way is done.
    const float e = 1 - (1 - t) * (1 - t) * (1 - t);
    const engine::Vec3 v = fromValues + (toValues - fromValues) * e;
    content->SetAnchoredPosition({v.x, v.y});
    SetCurrentZoom(v.z);
    KeepInArea();
    if (OnZoom) OnZoom({v.z, v.z});
    if (done) isAnimating_ = false;
    engine::Engine::Current().RequestFrames(0);
    return;
  }
  if (DisableTouch) return;
  // A delay of 0 turns the long-press drag off.
  if (delayTillDrag != 0 && state_ == State::Click) {
    timeTillDrag -= engine::Time::deltaTime;
    if (timeTillDrag <= 0) {
      state_ = State::Drag;
      hasFirstDragHappened = false;
      if (OnDragStart) OnDragStart(pointers_[0].position);
    } else {
      engine::Engine::Current().RequestFrames(0);
    }
  } else if (state_ == State::Drag && !hasFirstDragHappened && !pointers_.empty()) {
    // Repeats the press position on each update until the first OnDrag arrives, so listeners hear
    // of a finger that holds still.
    if (OnDragged) OnDragged(pointers_[0].position);
  }
}

void PictureScrollArea::KeepInArea() {
  const engine::ui::RectTransform* viewport = RectT();
  if (!viewport) return;
  const engine::Rect view = viewport->rect();
  const engine::Rect own = content->rect();
  const float cw = own.width * CurrentZoom(), ch = own.height * CurrentZoom();
  const float vw = view.width, vh = view.height;
  const engine::Vec2 p0 = content->anchoredPosition();
  // The tests measure the uncorrected p0 while p collects the corrections, so a gap at a corner
  // closes in one pass. With a view 1000 wide and content 2000 wide at x 600, the left edge is at
  // -400 instead of -500 or less, so x becomes 500.
  engine::Vec2 p = p0;
  bool moved = false;
  if (p0.x - cw / 2 > -vw / 2) { p.x -= (p0.x - cw / 2) + vw / 2; moved = true; }
  if (p0.y + ch / 2 < vh / 2) { p.y -= (p0.y + ch / 2) - vh / 2; moved = true; }
  if (p0.x + cw / 2 < vw / 2) { p.x += vw / 2 - (p0.x + cw / 2); moved = true; }
  if (p0.y - ch / 2 > -vh / 2) { p.y -= (p0.y - ch / 2) + vh / 2; moved = true; }
  if (!moved) return;
  content->SetAnchoredPosition(p);
  // The content moved without the finger, so the reference is taken again; a finger that went past
  // the edge then pans at once when it turns back.
  ResetGestureReference();
}

void PictureScrollArea::ResetGestureReference() {
  if (state_ == State::Pinch) {
    lastPinchDist = PointerDistance();
  } else if (state_ == State::Move && !pointers_.empty()) {
    const engine::Vec3 world = content->gameObject()->position();
    moveOffset = pointers_[0].position - engine::Vec2{world.x, world.y};
  }
}

void PictureScrollArea::Notify() {
  if (OnZoom) OnZoom({CurrentZoom(), CurrentZoom()});
}

}  // namespace Plumwick::PictureColoring
