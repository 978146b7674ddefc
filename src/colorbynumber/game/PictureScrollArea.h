#pragma once
// The pan-and-zoom viewport of the game picture. Its one child, the content, carries the
// picture; the content's scale is the zoom. Raw pointer events become gestures:
//   tap            a press released before it moved past the drag threshold -> OnClick,
//                  however long it was held
//   move           one finger past the drag threshold pans the content
//   pinch          a second finger scales the content around the second finger
//   drag           a press held still for delayTillDrag seconds that then moves (no effect
//                  on the picture); released back within the threshold it is a tap
// plus, on desktop, the mouse wheel zooming around the pointer and ZoomBy for the + and -
// keys. ZoomTo plays a 0.5 s animated zoom. After every change the content is pushed back so
// that it always covers the viewport.
//
// Positions are anchored positions relative to the viewport's centre (the content is
// centred on its anchor). Works on a screen-overlay canvas, where world positions are
// screen pixels.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::ui {
class RectTransform;
}

namespace Plumwick::PictureColoring {

class PictureScrollArea : public engine::Component,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler,
                          public engine::ui::IBeginDragHandler,
                          public engine::ui::IDragHandler,
                          public engine::ui::IEndDragHandler,
                          public engine::ui::IScrollHandler {
 public:
  enum class State : int32_t { None = 0, Click = 1, Drag = 2, Pinch = 3, Move = 4 };
  struct Pointer {
    int32_t id = 0;
    engine::Vec2 position;
  };
  static constexpr float AnimDuration = 0.5f;

  static inline engine::Ref<PictureScrollArea> instance;

  // Scene data.
  engine::Ref<engine::ui::RectTransform> content;
  float minZoom = 1;
  float maxZoom = 2;
  float zoomScale = 0.01f;
  float delayTillDrag = 1;
  float wheelZoomStep = 1.25f;  // zoom factor of one wheel notch or key press

  std::function<void(engine::Vec2 screenPosition)> OnClick;
  std::function<void(engine::Vec2 scale)> OnZoom;
  std::function<void(engine::Vec2 position)> OnMove;
  std::function<void(engine::Vec2 screenPosition)> OnDragStart;
  std::function<void(engine::Vec2 screenPosition)> OnDragged;
  std::function<void()> OnDragEnd;
  bool DisableTouch = false;

  void ZoomTo(float x, float y, float zoom);
  // Multiplies the zoom by factor around a screen point (the wheel, the + and - keys).
  void ZoomBy(float factor, engine::Vec2 screenPoint);
  void ResetObj();
  float CurrentZoom() const;
  void SetCurrentZoom(float zoom);
  engine::ui::RectTransform* Content() const { return content.get(); }
  engine::ui::RectTransform* RectT() const;
  float MinZoom() const { return minZoom; }
  float MaxZoom() const { return maxZoom; }
  void SetMaxZoom(float value) { maxZoom = value; }
  State state() const { return state_; }
  const std::vector<Pointer>& pointers() const { return pointers_; }
  bool isAnimating() const { return isAnimating_; }

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData&) override {}
  void OnScroll(engine::ui::PointerEventData& data) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool Ignoring() const;
  Pointer* FindPointer(int32_t id);
  float PointerDistance() const;
  void MoveStep();
  void PinchStep();
  void ScaleAround(engine::Vec2 screenPoint, float zoom);
  void KeepInArea();
  void ResetGestureReference();
  void Notify();

  State state_ = State::None;
  std::vector<Pointer> pointers_;
  engine::Vec2 moveOffset;
  float lastPinchDist = 0;
  float timeTillDrag = 0;
  bool hasFirstDragHappened = false;
  bool isAnimating_ = false;
  engine::Vec3 fromValues, toValues;
  float animTimer = 0, animDuration = AnimDuration;
};

}  // namespace Plumwick::PictureColoring
