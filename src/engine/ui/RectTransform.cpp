/*
 * Turns anchors, pivot, sizeDelta and anchored position into the object's localPosition. A setter
 * first absorbs direct writes to localPosition (AdoptDrift), then changes its values and
 * re-derives through Apply or ApplySubtree. written_ holds the position last derived, so a
 * difference from it counts as an outside move. Sizes are not cached: rect() computes them up the
 * chain of parents on each call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine::ui {

void RectTransform::Awake() { Apply(); }

RectTransform* RectTransform::parentRect() const {
  Object* p = gameObject()->parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

// Without a RectTransform on the direct parent this is an empty rectangle, so the size is
// sizeDelta alone and the anchors have no effect.
Rect RectTransform::ParentRect() const {
  const RectTransform* p = parentRect();
  return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
  const Rect parent = ParentRect();
  // A parent 1080 wide with anchors 0 to 1 and sizeDelta.x -40 gives 1040; with pivot 0.5 the left
  // edge is then at -520.
  const Vec2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
  const Rect parent = ParentRect();
  const Vec2 refMin = parent.min() + parent.size() * anchorMin_;
  const Vec2 refMax = parent.min() + parent.size() * anchorMax_;
  return refMin + (refMax - refMin) * pivot_;
}

Vec2 RectTransform::anchoredPosition() const {
  if (!derived_) return anchored_;
  return anchored_ + (gameObject()->localPosition.xy() - written_);
}

// Has to run before anchored_ or derived_ is changed, or an outside move would be lost. Moving
// written_ along means that a second call, such as the one in Apply, adds nothing.
void RectTransform::AdoptDrift() {
  if (!derived_) return;
  const Vec2 now = gameObject()->localPosition.xy();
  anchored_ += now - written_;
  written_ = now;
}

void RectTransform::Apply() {
  Engine::MarkChanged();
  AdoptDrift();
  Object* o = gameObject();
  const Vec2 p = AnchorReference() + anchored_;
  o->localPosition.x = p.x;
  o->localPosition.y = p.y;
  written_ = p;
  derived_ = true;
  derivedParent_ = o->parent();
}

// A child without a RectTransform ends its branch: parentRect looks just one level up, so nothing
// below that child depends on this rectangle.
void RectTransform::ApplySubtree() {
  Apply();
  Object* o = gameObject();
  for (int i = 0; i < o->childCount(); ++i)
    if (auto* child = o->GetChild(i)->GetComponent<RectTransform>()) child->ApplySubtree();
}

void RectTransform::SetAnchorMin(Vec2 value) { SetAnchors(value, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 value) { SetAnchors(anchorMin_, value); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  AdoptDrift();
  anchorMin_ = min;
  anchorMax_ = max;
  ApplySubtree();
}

void RectTransform::SetPivot(Vec2 value) {
  AdoptDrift();
  pivot_ = value;
  ApplySubtree();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
  AdoptDrift();
  anchored_ = value;
  derived_ = false;  // the new value replaces any drift
  // No subtree pass is needed, because children derive from this rectangle's size and pivot, which
  // a move leaves alone.
  Apply();
}

void RectTransform::SetSizeDelta(Vec2 value) {
  AdoptDrift();
  sizeDelta_ = value;
  ApplySubtree();
}

void RectTransform::SetOffsetMin(Vec2 value) {
  AdoptDrift();
  // Moves the lower-left edges and keeps offsetMax. With pivot 0.5, size 100 and position 0,
  // offsetMin is -50; setting -30 gives change 20, size 80 and position 10, so offsetMax stays 10
  // + 40 = 50.
  const Vec2 change = value - (anchored_ - sizeDelta_ * pivot_);
  sizeDelta_ -= change;
  anchored_ += change * (Vec2{1, 1} - pivot_);
  ApplySubtree();
}

void RectTransform::SetOffsetMax(Vec2 value) {
  AdoptDrift();
  const Vec2 change = value - (anchored_ + sizeDelta_ * (Vec2{1, 1} - pivot_));
  sizeDelta_ += change;
  anchored_ += change * pivot_;
  ApplySubtree();
}

void RectTransform::Stretch() {
  AdoptDrift();
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {};
  anchored_ = {};
  derived_ = false;
  ApplySubtree();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int a = static_cast<int>(axis);
  const Vec2 parentSize = ParentRect().size();
  Vec2 delta = sizeDelta_;
  // The part of the size that comes from the anchors; sizeDelta supplies the rest and may be
  // negative.
  const float span = a == 0 ? parentSize.x * (anchorMax_.x - anchorMin_.x)
                            : parentSize.y * (anchorMax_.y - anchorMin_.y);
  (a == 0 ? delta.x : delta.y) = size - span;
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  AdoptDrift();
  const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  const float anchor = fromEnd ? 1.f : 0.f;
  float& aMin = vertical ? anchorMin_.y : anchorMin_.x;
  float& aMax = vertical ? anchorMax_.y : anchorMax_.x;
  float& delta = vertical ? sizeDelta_.y : sizeDelta_.x;
  float& position = vertical ? anchored_.y : anchored_.x;
  const float pivotAxis = vertical ? pivot_.y : pivot_.x;
  aMin = aMax = anchor;
  delta = size;
  // Top with inset 20, size 100 and pivot 0.5 gives -70, which puts the upper edge 20 below the
  // parent's.
  position = fromEnd ? -inset - size * (1 - pivotAxis) : inset + size * pivotAxis;
  ApplySubtree();
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const Affine2 m = gameObject()->WorldMatrix();
  return {m.Apply({r.x, r.y}), m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
          m.Apply({r.xMax(), r.y})};
}

Rect RectTransform::WorldRect() const {
  const auto c = GetWorldCorners();
  Vec2 lo = c[0], hi = c[0];
  // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
  for (const Vec2& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo, hi);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  return gameObject()->InverseTransformPoint(screenPoint);
}

// Tests in local space, so a rotated rectangle is matched itself and not by its bounds; points on
// the edges count as inside.
bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  const Rect r = rect();
  const Vec2 p = ScreenToLocal(screenPoint);
  return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

}  // namespace engine::ui
