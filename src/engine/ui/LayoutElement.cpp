/*
 * Stores layout overrides and marks the rectangle's layout for a rebuild when one really changes;
 * on an object without a RectTransform nothing is marked.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void LayoutElement::MarkDirty() {
  if (auto* rt = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// The index must match the slot that the header's getter reads.
void LayoutElement::Set(int index, float value) {
  if (values_[index] == value) return;
  values_[index] = value;
  MarkDirty();
}

void LayoutElement::SetIgnoreLayout(bool value) {
  if (ignore_ == value) return;
  ignore_ = value;
  MarkDirty();
}

void LayoutElement::SetLayoutPriority(int value) {
  if (priority_ == value) return;
  priority_ = value;
  MarkDirty();
}

}  // namespace engine::ui
