#pragma once
// Lays the children out in one row (HorizontalLayoutGroup) or column (VerticalLayoutGroup),
// spacing apart. With childControlWidth/Height the group sets the children's sizes from their
// layout sizes (min, preferred, flexible share of the rest); without, it only places them.
// childForceExpand gives every child a flexible share of at least 1.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true, childForceExpandHeight = true;
  bool childControlWidth = false, childControlHeight = false;
  bool reverseArrangement = false;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void HashFields(SignatureHasher& h) const override;
  void CalcAlongAxis(int axis);
  void SetChildrenAlongAxis(int axis);

 private:
  struct ChildSizes { float min, preferred, flexible; };
  ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
};

}  // namespace engine::ui
