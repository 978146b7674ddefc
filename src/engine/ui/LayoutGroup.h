#pragma once
// Base of the layout groups: positions (and maybe sizes) the active children of its object
// that take part in layout, inside its rectangle less padding, aligned by childAlignment.
// Fields are plain: the group notices changes of its fields, its size and its set of active
// children by itself (LayoutSignature) and relays out before the next hit test or draw.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class RectTransform;
class SignatureHasher;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }
  uint64_t LayoutSignature() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The group's own fields, for LayoutSignature.
  virtual void HashFields(SignatureHasher& h) const = 0;

  RectTransform* rectTransform() const;
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // Offset from the top/left edge at which content of this size starts, per childAlignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Places child at pos (from the left / top edge) with size along axis.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);

 private:
  std::vector<RectTransform*> rectChildren_;
  float totalMin_[2] = {}, totalPreferred_[2] = {}, totalFlexible_[2] = {-1, -1};
};

}  // namespace engine::ui
