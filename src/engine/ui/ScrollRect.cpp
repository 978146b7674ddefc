/*
 * Moves a content rectangle inside a view in answer to drags, the wheel and its own momentum.
 * UpdateBounds measures both rectangles in the view's local space, and CalculateOffset then tells
 * how far content must move to leave no gap at an edge. The drag handlers set the position from
 * where the press began, while LateUpdate springs, glides, samples the drag speed and reports
 * changes. Bounds are cached, so they must be refreshed after a move or layout change before
 * offsets are computed; SetContentAnchoredPosition does this for its own moves.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/EventData.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
bool LeftButton(const PointerEventData& d) { return d.button == PointerEventData::InputButton::Left; }
}  // namespace

// The caller keeps velocity between calls; it is both read and updated here. The decay polynomial
// approximates exp(-x), so the step stays stable even when dt is large.
float ScrollRect::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below finite when elasticity is set to zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

// The result grows with the pull but stays below viewSize: 100 past the edge of a 400 view gives
// (1 - 1/1.1375) * 400, about 48. The sign follows overStretching.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  const float magnitude = (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
  return overStretching < 0 ? -magnitude : magnitude;
}

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return GetComponent<RectTransform>();
}

// Taking the minimum and maximum over all four corners gives an enclosing box even for rotated or
// scaled content. Without a view or content the previous bounds stay.
void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  RectTransform* c = content.get();
  if (!view || !c) return;
  viewBounds_ = view->rect();
  const auto corners = c->GetWorldCorners();
  Vec2 lo = view->ScreenToLocal(corners[0]), hi = lo;
  for (const Vec2& w : corners) {
    const Vec2 p = view->ScreenToLocal(w);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  Vec2 size = hi - lo, center = (lo + hi) / 2;
  // Content smaller than the view behaves as if it were as large, grown away from its pivot.
  const Vec2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = At(viewBounds_.size(), axis) - At(size, axis);
    if (excess <= 0) continue;
    // The edge at the pivot stays put: content 100 high in a 400 view with pivot y 1 has an excess
    // of 300, so its centre drops by 150 and its top does not move.
    At(center, axis) -= excess * (At(pivot, axis) - 0.5f);
    At(size, axis) = At(viewBounds_.size(), axis);
  }
  contentBounds_ = {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

// Returns the correction to add to a position after content has moved by delta from where
// contentBounds_ was measured. With a view from 0 to 400 and content from 30 to 830, x gets -30.
// Since UpdateBounds makes content at least as large as the view, one edge per axis is enough to
// correct.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const Vec2 min = contentBounds_.min() + delta, max = contentBounds_.max() + delta;
  const Vec2 vMin = viewBounds_.min(), vMax = viewBounds_.max();
  // Bounds of large lists differ by rounding alone (a ten-thousandth of a pixel); springing
  // back from that never ends, so it counts as in place.
  constexpr float kSlack = 0.01f;
  if (horizontal) {
    if (min.x > vMin.x + kSlack) offset.x = vMin.x - min.x;
    else if (max.x < vMax.x - kSlack) offset.x = vMax.x - max.x;
  }
  if (vertical) {
    if (max.y < vMax.y - kSlack) offset.y = vMax.y - max.y;
    else if (min.y > vMin.y + kSlack) offset.y = vMin.y - min.y;
  }
  return offset;
}

// Callers check content first. An axis that doesn't scroll keeps its current value, whatever the
// caller computed for it.
void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* c = content.get();
  const Vec2 current = c->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position == current) return;
  c->SetAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  if (LeftButton(data)) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  // While one pointer drags, a second one can't take over and reset the start points.
  if (!LeftButton(data) || !isActiveAndEnabled() || !content || dragging_) return;
  UpdateBounds();
  // From the press point, so the content stays under the finger once the drag starts.
  pointerStartLocal_ = viewRect()->ScreenToLocal(data.pressPosition);
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
  dragPointer_ = data.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || data.pointerId != dragPointer_ || !LeftButton(data) || !isActiveAndEnabled() || !content) return;
  UpdateBounds();
  const Vec2 local = viewRect()->ScreenToLocal(data.position);
  // Computed from the drag's start rather than added up per event, so the rubber-band resistance
  // is not applied again to an already reduced position.
  Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
  const Vec2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // Adding offset has put content exactly at the edge. Offset points back inside, so subtracting
    // its damped size lets content pass the edge by that much.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.pointerId == dragPointer_ && LeftButton(data)) dragging_ = false;
}

// Clearing dragging_ makes OnDrag ignore the rest of an interrupted drag if the component is
// enabled again before the pointer is released.
void ScrollRect::OnDisable() { dragging_ = false; velocity_ = {}; }

Vec2 ScrollRect::PositionShowing(const RectTransform& child, float room) {
  // Pending layout has to be applied first, as the sizes and the child's position are read
  // directly below.
  LayoutRebuilder::Update();
  RectTransform* view = viewRect();
  if (!content || !view) return {};
  const Vec2 now = content->anchoredPosition();
  const Rect c = content->rect(), v = view->rect();
  // How far the child's centre lies along the row from content's left, and down from its top.
  const Vec3 at = child.gameObject()->localPosition;
  const float along = at.x - c.x, down = c.yMax() - at.y;
  const float halfWidth = child.rect().width / 2 + room, halfHeight = child.rect().height / 2 + room;
  Vec2 target = now;
  if (horizontal) {
    if (along - halfWidth < -now.x) target.x = halfWidth - along;
    // Scrolling right makes x negative: a centre at 500 with halfWidth 60 in a 400 view needs 400
    // - 500 - 60 = -160. If the child with its room is wider than the view and both tests hold,
    // this second one wins and its right end shows.
    if (along + halfWidth > v.width - now.x) target.x = v.width - along - halfWidth;
    target.x = std::clamp(target.x, std::min(0.f, v.width - c.width), 0.f);
  }
  if (vertical) {
    if (down - halfHeight < now.y) target.y = down - halfHeight;
    if (down + halfHeight > now.y + v.height) target.y = down + halfHeight - v.height;
    // Content shorter than the view has no scroll range, so the upper limit becomes 0 and it stays
    // at the top.
    target.y = std::clamp(target.y, 0.f, std::max(0.f, c.height - v.height));
  }
  return target;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!isActiveAndEnabled() || !content) return;
  LayoutRebuilder::Update();
  UpdateBounds();
  Vec2 delta{data.scrollDelta.x, -data.scrollDelta.y};
  if (vertical && !horizontal) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  // A row takes the wheel as a desktop's rows do: turned down, it goes on to the right.
  if (horizontal && !vertical) {
    // One notch down arrives as scrollDelta.y = -1, so delta.y is 1 and delta.x becomes -1; at a
    // sensitivity of 50 the row moves 50 units left. A stronger sideways turn is kept as it is.
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = -delta.y;
    delta.y = 0;
  }
  Vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // Only Clamped is corrected here; Elastic may pass the edge and is brought back by LateUpdate.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  LayoutRebuilder::Update();
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime;
  Vec2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
    Engine::MarkChanged();  // gliding or springing back by itself
    Vec2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& v = At(velocity_, axis);
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float speed = v;
        // The spring aims at the nearest position without a gap, which is the current one plus the
        // offset.
        At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, elasticity, dt);
        v = std::abs(speed) < 1 ? 0 : speed;
      } else if (inertia) {
        // Raising the rate to dt makes the decay independent of the frame rate: at 0.135, a speed
        // of 1000 is 135 after one second, however many frames that took.
        v *= std::pow(decelerationRate, dt);
        if (std::abs(v) < 1) v = 0;
        At(position, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    // contentBounds_ still describes the position before this step, so the planned move is passed
    // as delta.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    const Vec2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
    // Blends towards the latest speed, a fifth of the way at dt 0.02, so one uneven frame doesn't
    // decide the release speed and holding still before letting go bleeds it off.
    velocity_ = Vec2::Lerp(velocity_, newVelocity, std::min(1.f, dt * 10));
  }
  if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
      content->anchoredPosition() != prevPosition_) {
    // The first pass only records a baseline. UpdatePrevData runs after the listeners, so a
    // position they set is recorded too.
    if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
    UpdatePrevData();
  }
}

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content ? content->anchoredPosition() : Vec2{};
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

Vec2 ScrollRect::normalizedPosition() {
  UpdateBounds();
  Vec2 result;
  for (int axis = 0; axis < 2; ++axis) {
    const float contentSize = At(contentBounds_.size(), axis), viewSize = At(viewBounds_.size(), axis);
    const float contentMin = At(contentBounds_.min(), axis), viewMin = At(viewBounds_.min(), axis);
    // With nothing hidden there is no range to divide by, so the result is just 0 or 1.
    if (contentSize <= viewSize) At(result, axis) = viewMin > contentMin ? 1.f : 0.f;
    else At(result, axis) = (viewMin - contentMin) / (contentSize - viewSize);
  }
  return result;
}

// The inverse of normalizedPosition: content 1000 high in a 400 view hides 600, so value 1 puts
// its bottom 600 below the view's and shows the top. The value isn't clamped.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
  if (!content) return;
  LayoutRebuilder::Update();
  UpdateBounds();
  const float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
  const float wantedMin = At(viewBounds_.min(), axis) - value * hidden;
  Vec2 anchored = content->anchoredPosition();
  const float target = At(anchored, axis) + wantedMin - At(contentBounds_.min(), axis);
  if (std::abs(At(anchored, axis) - target) <= 0.01f) return;
  At(anchored, axis) = target;
  content->SetAnchoredPosition(anchored);
  // Otherwise leftover momentum would carry content away from the requested place in the next
  // LateUpdate.
  At(velocity_, axis) = 0;
  UpdateBounds();
}

}  // namespace engine::ui
