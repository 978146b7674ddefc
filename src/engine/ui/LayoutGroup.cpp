/*
 * Does the work the layout groups share: gathers the children that take part, stores the totals a
 * derived group computes, and turns padding and alignment into child positions. While enabled, the
 * group is registered with LayoutRebuilder, which polls LayoutSignature. The child list is filled
 * in the horizontal input pass, so that pass must run before rectChildren() is read.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* LayoutGroup::rectTransform() const { return GetComponent<RectTransform>(); }

void LayoutGroup::OnEnable() {
  // Registration needs a rectangle to mark, so a missing one is added first.
  if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
  LayoutRebuilder::Register(this, rectTransform());
}

void LayoutGroup::OnDisable() { LayoutRebuilder::Unregister(this); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  const Object* o = gameObject();
  for (int i = 0; i < o->childCount(); ++i)
    if (auto* rt = o->GetChild(i)->GetComponent<RectTransform>(); rt && LayoutUtility::TakesPartInLayout(*rt))
      rectChildren_.push_back(rt);
}

uint64_t LayoutGroup::LayoutSignature() const {
  SignatureHasher h;
  HashFields(h);
  h.Add(padding.left).Add(padding.right).Add(padding.top).Add(padding.bottom).Add(childAlignment);
  if (const RectTransform* rt = rectTransform()) {
    const Rect r = rt->rect();
    h.Add(r.width).Add(r.height);
  }
  const Object* o = gameObject();
  for (int i = 0; i < o->childCount(); ++i) {
    const Object* child = o->GetChild(i);
    // Hashing the pointers in order makes a reordering of the children change the signature too.
    h.Add(child).Add(child->activeSelf());
  }
  return h.value();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? AnchorAcross(childAlignment) : AnchorDown(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  const Rect r = rectTransform()->rect();
  const float available = axis == 0 ? r.width : r.height;
  const float surplus = available - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace engine::ui
