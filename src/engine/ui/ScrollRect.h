#pragma once
// A scroll view: drags (and the mouse wheel: turned down, a list goes on down and a row to
// the right) move content inside viewport (default: its own rectangle; give the viewport a
// RectMask2D to clip). Each LateUpdate:
//   - not dragging and out of bounds: Elastic springs back within `elasticity` seconds,
//     Clamped snaps back at once; inside bounds, inertia keeps the release velocity and
//     decays it by decelerationRate per second until it is below 1 unit/s, then stops;
//   - dragging: Elastic lets the content go past the edges with a rubber-band resistance,
//     Clamped stops it at the edges;
//   - onValueChanged(normalizedPosition) when the content moved or either rectangle changed.
// normalizedPosition is (0, 0) with the content's bottom-left at the viewport's bottom-left
// and (1, 1) at its top-right; a vertical list starts at y = 1 (the top).
// A press on the content stops inertia; drags that start on buttons inside reach the scroll
// view (the buttons then get no click).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 50;  // canvas units per wheel notch
  UIEvent<Vec2> onValueChanged;

  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  // The content position (anchored) at which `child`, a child of content, shows whole in the
  // viewport with `room` around it, moving as little as possible and never past content's
  // ends. Content starts at the viewport's left (a row) and top (a list).
  Vec2 PositionShowing(const RectTransform& child, float room);

  Vec2 normalizedPosition();
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

  // Critically damped approach of current to target (the elastic spring).
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
  // How far content dragged `overStretching` past an edge actually moves.
  static float RubberDelta(float overStretching, float viewSize);

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  RectTransform* viewRect() const;
  void UpdateBounds();
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 position);
  void SetNormalizedPosition(float value, int axis);
  void UpdatePrevData();

  Rect viewBounds_, contentBounds_, prevViewBounds_, prevContentBounds_;
  Vec2 velocity_;
  Vec2 pointerStartLocal_;
  Vec2 contentStartPosition_;
  Vec2 prevPosition_;
  bool dragging_ = false;
  bool hasPrev_ = false;
  int dragPointer_ = 0;
};

}  // namespace engine::ui
