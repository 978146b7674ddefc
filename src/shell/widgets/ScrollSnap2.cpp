/*
 * Rests a row of cells at x = -(cellSize.x * cellIndex) and slides it between such positions. A
 * finished drag and the Snap methods end in StartLerping, which records start, target and time;
 * LateUpdate then moves the content until ShouldStopLerping finds it at the target and raises
 * onLerpComplete. When wrapping, that event runs WrapElementAround, which reorders the children
 * and shifts cellIndex and the content together. cellIndex is thus a place in the row, while
 * actualIndex is left alone by the wrap and gives CurrentIndex its element.
 */
#include "shell/widgets/ScrollSnap2.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Plumwick {
namespace {

// Counting, sizing and ElementAt share this one test, so an inactive or destroyed child takes no
// index in any of them.
bool IsElement(const engine::Object* o) {
  return o && !o->IsDestroyed() && o->activeSelf() && o->GetComponent<engine::ui::LayoutElement>();
}

}  // namespace

void ScrollSnap2::Start() {
  actualIndex = cellIndex = startingIndex;
  if (!scrollRect) scrollRect = GetComponent<engine::ui::ScrollRect>();
  if (!canvasGroup) canvasGroup = GetComponent<engine::ui::CanvasGroup>();
  if (!content && scrollRect) content = scrollRect->content;
  if (!content) return;
  if (auto* grid = content->GetComponent<engine::ui::GridLayoutGroup>()) cellSize = grid->cellSize;
  SetContentX(-(cellSize.x * cellIndex));
  SetContentSize(LayoutElementCount());
  // cellIndex already equals startingIndex, so this adds 0 to actualIndex; what it adds is
  // onRelease with the first cell.
  if (startingIndex < LayoutElementCount()) MoveToIndex(startingIndex);
}

int ScrollSnap2::LayoutElementCount() const {
  if (!content) return 0;
  const engine::Object* parent = content->gameObject();
  int count = 0;
  for (int i = 0; i < parent->childCount(); ++i) count += IsElement(parent->GetChild(i)) ? 1 : 0;
  return count;
}

// The highest cell that still fills the view: 5 elements of width 300 in a view 650 wide fit 2
// whole cells, so the result is 3. It is negative when more cells fit than there are elements,
// hence the max with 0 in SnapToIndex.
int ScrollSnap2::CalculateMaxIndex() const {
  const auto* view = GetComponent<engine::ui::RectTransform>();
  const int fitting = cellSize.x > 0 && view ? static_cast<int>(std::floor(view->rect().width / cellSize.x)) : 0;
  return LayoutElementCount() - fitting;
}

engine::Vec2 ScrollSnap2::CalculateTargetPoisition(int index) const {
  return {-(cellSize.x * static_cast<float>(index)), content ? content->anchoredPosition().y : 0};
}

void ScrollSnap2::SetContentSize(int elementCount) {
  if (!content) return;
  content->SetSizeDelta({cellSize.x * static_cast<float>(elementCount), content->sizeDelta().y});
}

void ScrollSnap2::MoveToIndex(int newCellIndex) {
  if (newCellIndex >= 0 && newCellIndex <= CalculateMaxIndex()) {
    // Both indices take the same step, so the difference that wrapping has built up between them
    // is kept.
    actualIndex += newCellIndex - cellIndex;
    cellIndex = newCellIndex;
  }
  onRelease.Invoke(cellIndex);
  if (content) content->SetAnchoredPosition(CalculateTargetPoisition(cellIndex));
}

void ScrollSnap2::SnapToIndex(int newCellIndex) {
  const int maxIndex = CalculateMaxIndex();
  if (wrapAround && maxIndex >= 1) {
    // Added at most once per move: the id stays in wrapListener_ until ShouldStopLerping removes
    // it, so a second snap during the move does not wrap twice.
    if (wrapListener_ < 0) wrapListener_ = onLerpComplete.AddListener([this] { WrapElementAround(); }, this);
  } else {
    newCellIndex = std::clamp(newCellIndex, 0, std::max(0, maxIndex));
  }
  actualIndex += newCellIndex - cellIndex;
  cellIndex = newCellIndex;
  onRelease.Invoke(cellIndex);
  StartLerping();
}

void ScrollSnap2::SnapToNext() { SnapToIndex(cellIndex + 1); }
void ScrollSnap2::SnapToPrev() { SnapToIndex(cellIndex - 1); }

void ScrollSnap2::StartLerping() {
  // The move starts from where the content is now, so a drag that snaps back needs no index
  // change, just this call.
  releasedPosition = content ? content->anchoredPosition() : engine::Vec2{};
  targetPosition = CalculateTargetPoisition(cellIndex);
  lerpStartedAt = engine::Time::realtimeSinceStartup;
  if (canvasGroup) canvasGroup->blocksRaycasts = false;
  isLerping = true;
}

void ScrollSnap2::LateUpdate() {
  if (!isLerping) return;
  LerpToElement();
  if (ShouldStopLerping()) return;
  engine::Engine::Current().RequestFrames(0);
}

void ScrollSnap2::LerpToElement() {
  const double elapsedMs = (engine::Time::realtimeSinceStartup - lerpStartedAt) * 1000.0;
  // A duration of zero or less finishes at once. Otherwise, 50 ms into a 200 ms move from 0 to
  // -300, t is 0.25 and x is -75.
  const float t = lerpTimeMilliSeconds > 0 ? std::clamp(static_cast<float>(elapsedMs / lerpTimeMilliSeconds), 0.f, 1.f) : 1.f;
  SetContentX(releasedPosition.x + (targetPosition.x - releasedPosition.x) * t);
}

bool ScrollSnap2::ShouldStopLerping() {
  // The test is on position, not time, so a snap to where the content already stands ends in the
  // next LateUpdate and still raises onLerpComplete.
  if (std::abs(ContentX() - targetPosition.x) >= 0.001f) return false;
  isLerping = false;
  if (canvasGroup) canvasGroup->blocksRaycasts = true;
  onLerpComplete.Invoke();
  if (wrapListener_ >= 0) {
    onLerpComplete.RemoveListener(wrapListener_);
    wrapListener_ = -1;
  }
  return true;
}

void ScrollSnap2::WrapElementAround() {
  // Cell 0 wraps as well as -1, so a neighbour is ready on that side before the next drag. With A
  // B C in a one-cell view, snapping from B to A gives cell 0; C moves to the front, cellIndex
  // becomes 1, the content shifts one cell left, and A stays in view.
  if (cellIndex <= 0) {
    if (engine::Object* last = ElementAt(-1)) last->SetAsFirstSibling();
    cellIndex += 1;
    SetContentX(ContentX() - cellSize.x);
  } else if (cellIndex >= CalculateMaxIndex()) {
    if (engine::Object* first = ElementAt(0)) first->SetAsLastSibling();
    cellIndex -= 1;
    SetContentX(ContentX() + cellSize.x);
  }
}

int ScrollSnap2::CurrentIndex() const {
  const int count = LayoutElementCount();
  if (count == 0) return actualIndex;
  // The second % handles negative counts: actualIndex -1 with 3 elements gives 2, the last one.
  return ((actualIndex % count) + count) % count;
}

void ScrollSnap2::PushLayoutElement(engine::ui::LayoutElement* element) {
  if (!element || !content) return;
  element->gameObject()->SetParent(content->gameObject(), false);
  element->gameObject()->SetAsLastSibling();
  SetContentSize(LayoutElementCount());
}

void ScrollSnap2::UnshiftLayoutElement(engine::ui::LayoutElement* element) {
  if (!element || !content) return;
  // A new first element pushes the others one cell right, so cellIndex and the content's position
  // follow, and the same element stays in view.
  cellIndex += 1;
  element->gameObject()->SetParent(content->gameObject(), false);
  element->gameObject()->SetAsFirstSibling();
  SetContentSize(LayoutElementCount());
  SetContentX(ContentX() - cellSize.x);
}

void ScrollSnap2::PopLayoutElement() {
  if (!content) return;
  const auto elements = content->gameObject()->GetComponentsInChildren<engine::ui::LayoutElement>(true);
  engine::ui::LayoutElement* last = nullptr;
  // The parent test passes over LayoutElements nested inside a page; the last match wins.
  for (auto* e : elements)
    if (e->gameObject()->parent() == content->gameObject() && !e->gameObject()->IsDestroyed()) last = e;
  if (!last) return;
  // Count and membership are taken before Destroy, so the new width does not depend on how a
  // destroyed object is counted.
  const int count = LayoutElementCount();
  const bool wasCounted = IsElement(last->gameObject());
  engine::Object::Destroy(last->gameObject());
  SetContentSize(count - (wasCounted ? 1 : 0));
  if (cellIndex == CalculateMaxIndex()) cellIndex -= 1;
}

void ScrollSnap2::ShiftLayoutElement() {
  if (!content) return;
  auto* first = gameObject()->GetComponentInChildren<engine::ui::LayoutElement>();
  if (!first) return;
  const int count = LayoutElementCount();
  const bool wasCounted = IsElement(first->gameObject()) && first->gameObject()->parent() == content->gameObject();
  engine::Object::Destroy(first->gameObject());
  SetContentSize(count - (wasCounted ? 1 : 0));
  // The reverse of UnshiftLayoutElement: the remaining elements close up by one cell, and the
  // index and content go with them.
  cellIndex -= 1;
  SetContentX(ContentX() + cellSize.x);
}

void ScrollSnap2::OnBeginDrag(engine::ui::PointerEventData&) { indexChangeTriggered = false; }

void ScrollSnap2::OnDrag(engine::ui::PointerEventData& data) {
  // Pixels per millisecond: a step of 32 px in a 0.016 s frame is 2. A frame with deltaTime 0 can
  // give infinity, which isfinite rejects. One fast step sets the flag for the rest of the drag.
  const float speed = std::abs(data.delta.x / (engine::Time::deltaTime * 1000.f));
  if (speed > triggerAcceleration && std::isfinite(speed)) indexChangeTriggered = true;
  engine::Engine::Current().RequestFrames(0);
}

void ScrollSnap2::OnEndDrag(engine::ui::PointerEventData& data) {
  if (!IndexShouldChangeFromDrag()) {
    StartLerping();
    return;
  }
  // A finger that moved left has a press position greater than its release position, which means
  // the next cell.
  const int direction = data.pressPosition.x - data.position.x > 0 ? 1 : -1;
  SnapToIndex(cellIndex + direction * CalculateScrollingAmount());
}

bool ScrollSnap2::IndexShouldChangeFromDrag() {
  // The flag is used up here, so asking twice about the same drag can give different answers.
  if (indexChangeTriggered) {
    indexChangeTriggered = false;
    return true;
  }
  if (cellSize.x <= 0) return false;
  // Distance from the resting place in percent of a cell: content at -330 with cells of 300 and
  // cellIndex 1 is 10 percent away.
  return std::abs((ContentX() + cellSize.x * cellIndex) / cellSize.x) * 100 > triggerPercent;
}

int ScrollSnap2::CalculateScrollingAmount() const {
  if (cellSize.x <= 0) return 1;
  const float offset = std::abs((ContentX() + cellSize.x * cellIndex) / cellSize.x);
  const int n = static_cast<int>(std::floor(offset));
  if (n == 0) return 1;
  // The part beyond whole cells counts as one more if it passes triggerPercent: at 5 percent, an
  // offset of 1.2 moves 2 cells and 1.04 moves 1.
  return n + ((offset - n) * 100 > triggerPercent ? 1 : 0);
}

void ScrollSnap2::SetContentX(float x) {
  if (content) content->SetAnchoredPositionX(x);
}

float ScrollSnap2::ContentX() const { return content ? content->anchoredPosition().x : 0; }

engine::Object* ScrollSnap2::ElementAt(int index) const {
  if (!content) return nullptr;
  const engine::Object* parent = content->gameObject();
  engine::Object* found = nullptr;
  int seen = 0;
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::Object* child = parent->GetChild(i);
    if (!IsElement(child)) continue;
    if (seen++ == index) return child;
    found = child;
  }
  // An index of -1 never matches seen, so the loop runs to the end and found holds the last
  // element. Null means no elements, or an index past the end.
  return index < 0 ? found : nullptr;
}

}  // namespace Plumwick
