#pragma once
// Reads the layout sizes of a rectangle from the ILayoutElement components on its object:
// per property, the highest-priority element that gives a value (>= 0) wins, else the
// default (0 for min and preferred, 0 for flexible). Preferred is at least min.
namespace engine::ui {

class RectTransform;

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  static float GetMinWidth(const RectTransform& r) { return GetMinSize(r, 0); }
  static float GetMinHeight(const RectTransform& r) { return GetMinSize(r, 1); }
  static float GetPreferredWidth(const RectTransform& r) { return GetPreferredSize(r, 0); }
  static float GetPreferredHeight(const RectTransform& r) { return GetPreferredSize(r, 1); }
  static float GetFlexibleWidth(const RectTransform& r) { return GetFlexibleSize(r, 0); }
  static float GetFlexibleHeight(const RectTransform& r) { return GetFlexibleSize(r, 1); }
  // Active, not ignoring layout.
  static bool TakesPartInLayout(const RectTransform& rect);
};

}  // namespace engine::ui
