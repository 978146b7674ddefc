#pragma once
// A horizontal pager that snaps to whole cells. It sits on the object that carries the scroll
// view and a canvas group; the scroll view's content carries a grid layout whose cells are
// the pages (give the scroll view no inertia and no vertical movement: the pager moves the
// content itself). Elements are the active direct children of the content that carry a
// LayoutElement.
//
// A drag that ends further than `triggerPercent` of a cell from the cell it started on, or
// that had a step faster than `triggerAcceleration` pixels per millisecond, moves on by as
// many cells as it was dragged (at least one, in the direction of the drag); any other drag
// snaps back. A snap is a linear move of `lerpTimeMilliSeconds`, timed by the real-time
// clock (a stalled frame jumps it forward); while it runs the canvas group takes no pointer
// input, so drags cannot pile up.
//
// With `wrapAround` the pager is endless: a snap may go one cell past either end; when it
// ends, the element at the far end moves over to the near end and the content shifts by one
// cell, so the picture does not jump and `cellIndex` is inside the range again.
// `actualIndex` counts cells without wrapping; `CurrentIndex()` is the element shown.
//
// Lifecycle: Start finds the scroll view, canvas group and content, takes the cell size
// from the grid, sizes the content and jumps to `startingIndex`; LateUpdate advances a snap.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {
class CanvasGroup;
class LayoutElement;
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace Plumwick {

class ScrollSnap2 : public engine::Component,
                    public engine::ui::IBeginDragHandler,
                    public engine::ui::IDragHandler,
                    public engine::ui::IEndDragHandler {
 public:
  int startingIndex = 0;
  bool wrapAround = false;
  float lerpTimeMilliSeconds = 200;
  float triggerPercent = 5;
  float triggerAcceleration = 1;
  engine::ui::UIEvent<> onLerpComplete;
  engine::ui::UIEvent<int> onRelease;  // the target cell, whenever one is chosen

  int actualIndex = 0;
  int cellIndex = 0;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::ui::RectTransform> content;
  engine::Vec2 cellSize;
  bool indexChangeTriggered = false;
  bool isLerping = false;
  double lerpStartedAt = 0;
  engine::Vec2 releasedPosition, targetPosition;

  int LayoutElementCount() const;
  int CalculateMaxIndex() const;
  engine::Vec2 CalculateTargetPoisition(int index) const;
  void SetContentSize(int elementCount);

  // Jumps (no animation); an index outside 0..max keeps the cell but still raises onRelease.
  void MoveToIndex(int newCellIndex);
  void SnapToIndex(int newCellIndex);
  void SnapToNext();
  void SnapToPrev();
  void StartLerping();
  int CurrentIndex() const;

  void PushLayoutElement(engine::ui::LayoutElement* element);
  void UnshiftLayoutElement(engine::ui::LayoutElement* element);
  void PopLayoutElement();
  void ShiftLayoutElement();

  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

  // The drag rules, on the content's position now.
  bool IndexShouldChangeFromDrag();
  int CalculateScrollingAmount() const;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void LerpToElement();
  bool ShouldStopLerping();
  void WrapElementAround();
  void SetContentX(float x);
  float ContentX() const;
  engine::Object* ElementAt(int index) const;  // index among the elements, -1 = last

  int wrapListener_ = -1;
};

}  // namespace Plumwick
