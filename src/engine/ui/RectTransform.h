#pragma once
// The UI rectangle of an object, in the anchor/pivot layout model that the scenes' numbers
// assume (canvas units of the 1080 x 1920 reference):
//
//   size     = parent size * (anchorMax - anchorMin) + sizeDelta
//   position = the parent's anchor reference point (the anchors' rectangle lerped by pivot)
//              + anchoredPosition, for the pivot, in the parent's local units
//
// The component drives the Object's localPosition (x, y); z, rotation and localScale stay the
// Object's own. Every setter re-derives localPosition at once, and a change of size, anchors
// or pivot re-derives the descendants too, so world positions are right immediately after a
// set. A direct write to localPosition (a move tween, SetPosition, a reparent that keeps the
// world position) is taken as a move of anchoredPosition by the same amount.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vec2{1, 1} - pivot_); }

  void SetAnchorMin(Vec2 value);
  void SetAnchorMax(Vec2 value);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 value);
  void SetAnchoredPosition(Vec2 value);
  void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
  void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }
  void SetSizeDelta(Vec2 value);
  void SetOffsetMin(Vec2 value);
  void SetOffsetMax(Vec2 value);
  // Anchors 0..1 and zero offsets: the rectangle fills its parent.
  void Stretch();
  // Keeps the anchors; sets sizeDelta so that the size along axis becomes size.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge, placed inset units from it with this size along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The rectangle in local units, relative to the pivot (x, y is the bottom-left corner).
  Rect rect() const;
  // World corners: bottom-left, top-left, top-right, bottom-right. For a canvas drawn to the
  // screen, world units are screen pixels (origin bottom-left).
  std::array<Vec2, 4> GetWorldCorners() const;
  // Axis-aligned bounds of the world corners.
  Rect WorldRect() const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;
  // Screen pixels to this rectangle's local units (relative to the pivot).
  Vec2 ScreenToLocal(Vec2 screenPoint) const;

  RectTransform* parentRect() const;
  // Re-derives localPosition (and, with the subtree, every descendant's). Called by the
  // setters; the canvas calls it when it sees a new parent.
  void Apply();
  void ApplySubtree();
  // The parent object localPosition was last derived for (reparenting detection).
  const Object* derivedParent() const { return derivedParent_; }

 protected:
  void Awake() override;

 private:
  Rect ParentRect() const;
  Vec2 AnchorReference() const;
  void AdoptDrift();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchored_;
  Vec2 sizeDelta_{100, 100};
  Vec2 written_;  // localPosition.xy as last derived
  bool derived_ = false;
  const Object* derivedParent_ = nullptr;
};

}  // namespace engine::ui
