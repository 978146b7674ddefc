/*
 * Registers itself with the layout rebuilder while enabled, and on each axis sets its rectangle to
 * the minimum or preferred size that LayoutUtility reports.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::OnEnable() {
  auto* rt = GetComponent<RectTransform>();
  // Fit uses the RectTransform without a null test, so one must exist before registering.
  if (!rt) rt = gameObject()->AddComponent<RectTransform>();
  LayoutRebuilder::Register(this, rt);
}

void ContentSizeFitter::OnDisable() { LayoutRebuilder::Unregister(this); }

uint64_t ContentSizeFitter::LayoutSignature() const {
  // Holds just the two modes, the only settings Fit reads; a new setting used there belongs here
  // too.
  return SignatureHasher().Add(horizontalFit).Add(verticalFit).value();
}

void ContentSizeFitter::Fit(int axis) {
  const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;
  RectTransform* rt = GetComponent<RectTransform>();
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                              : LayoutUtility::GetPreferredSize(*rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine::ui
