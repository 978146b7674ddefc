/*
 * Serves rows and columns with the same code, run once per axis. CalcAlongAxis sums the children's
 * sizes along the line, or takes the largest across it, and stores the totals;
 * SetChildrenAlongAxis reads those totals back to share out the real size. The totals for an axis
 * must therefore be calculated before its children are placed, and both steps must get child sizes
 * from GetChildSizes to agree.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::HashFields(SignatureHasher& h) const {
  h.Add(spacing).Add(childForceExpandWidth).Add(childForceExpandHeight).Add(childControlWidth)
      .Add(childControlHeight).Add(reverseArrangement);
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  ChildSizes s;
  if (control) {
    s = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
         LayoutUtility::GetFlexibleSize(child, axis)};
  } else {
    const float size = axis == 0 ? child.rect().width : child.rect().height;
    // A child the group does not control counts with its present size as both minimum and
    // preferred, so its cell cannot shrink below that.
    s = {size, size, 0};
  }
  // Applies to uncontrolled children too: their cell grows, and place() aligns the unchanged child
  // inside it.
  if (expand) s.flexible = std::max(s.flexible, 1.f);
  return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
  const float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
  // True when the axis runs across the line: height (1) for a row, width (0) for a column.
  const bool alongOtherAxis = vertical_ ^ (axis == 1);
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  const auto& children = rectChildren();
  for (const RectTransform* child : children) {
    const ChildSizes s = GetChildSizes(*child, axis);
    if (alongOtherAxis) {
      totalMin = std::max(s.min + combinedPadding, totalMin);
      totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + spacing;
      totalPreferred += s.preferred + spacing;
      totalFlexible += s.flexible;
    }
  }
  // n children have n - 1 gaps, so the last spacing comes off. With no children none was added,
  // and the total stays at the padding.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  // A child may report a preferred size below its minimum, so the preferred total is raised to at
  // least the minimum.
  SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  const Rect r = rectTransform()->rect();
  const float size = axis == 0 ? r.width : r.height;
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float alignment = GetAlignmentOnAxis(axis);
  auto place = [&](RectTransform* child, float pos, float cell) {
    if (control) {
      SetChildAlongAxis(child, axis, pos, cell);
      return;
    }
    const float own = axis == 0 ? child->rect().width : child->rect().height;
    // A child 60 wide in a cell of 100 with alignment 0.5 starts 20 into the cell and keeps its
    // size.
    SetChildAlongAxis(child, axis, pos + (cell - own) * alignment, own);
  };
  const bool alongOtherAxis = vertical_ ^ (axis == 1);
  const auto& children = rectChildren();
  const int n = static_cast<int>(children.size());
  auto childAt = [&](int i) { return children[reverseArrangement ? n - 1 - i : i]; };
  if (alongOtherAxis) {
    const float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    for (int i = 0; i < n; ++i) {
      RectTransform* child = childAt(i);
      const ChildSizes s = GetChildSizes(*child, axis);
      // With size 200 and 20 of padding, a flexible child gets 180 and one preferring 50 gets 50.
      // A minimum of 190 still wins and runs over the padding.
      const float required = std::max(s.min, std::min(inner, s.flexible > 0 ? size : s.preferred));
      place(child, GetStartOffset(axis, required), required);
    }
    return;
  }
  float pos = axis == 0 ? padding.left : padding.top;
  const float totalMin = axis == 0 ? minWidth() : minHeight();
  const float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
  const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
  float flexibleMultiplier = 0;
  // The block is aligned only when space is left and no child can take it; otherwise it starts at
  // the padding. The stored total includes padding, which is taken off because GetStartOffset is
  // given the content size alone, as in the branch above.
  if (totalFlexible == 0 && totalPreferred < size) pos = GetStartOffset(axis, totalPreferred - (axis == 0 ? padding.horizontal() : padding.vertical()));
  // Size 500 with 300 preferred and a flexible total of 2 gives 100 for each unit of flexible
  // size.
  if (totalFlexible > 0 && size > totalPreferred) flexibleMultiplier = (size - totalPreferred) / totalFlexible;
  // Between the two totals, children grow evenly from minimum to preferred: size 200 between 100
  // and 300 gives 0.5, so a child with 20 and 60 gets 40. Below the minimum total the factor stays
  // 0, and children keep their minimum and overflow. Equal totals would divide by zero.
  const float minMaxLerp = totalMin != totalPreferred ? std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.f, 1.f) : 0.f;
  for (int i = 0; i < n; ++i) {
    RectTransform* child = childAt(i);
    const ChildSizes s = GetChildSizes(*child, axis);
    const float childSize = Mathf::LerpUnclamped(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
    place(child, pos, childSize);
    // Advances by the cell, not by the child's own size, so an uncontrolled child does not pull
    // the next one closer.
    pos += childSize + spacing;
  }
}

}  // namespace engine::ui
