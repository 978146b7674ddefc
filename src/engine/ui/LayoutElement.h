#pragma once
// Overrides the layout sizes of its rectangle (values < 0 leave them to the other elements),
// or takes the rectangle out of its parent's layout altogether (ignoreLayout). Setters mark
// the layout for a rebuild.
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignoreLayout() const override { return ignore_; }
  float minWidth() const override { return values_[0]; }
  float minHeight() const override { return values_[1]; }
  float preferredWidth() const override { return values_[2]; }
  float preferredHeight() const override { return values_[3]; }
  float flexibleWidth() const override { return values_[4]; }
  float flexibleHeight() const override { return values_[5]; }
  int layoutPriority() const override { return priority_; }

  void SetIgnoreLayout(bool value);
  void SetMinWidth(float v) { Set(0, v); }
  void SetMinHeight(float v) { Set(1, v); }
  void SetPreferredWidth(float v) { Set(2, v); }
  void SetPreferredHeight(float v) { Set(3, v); }
  void SetFlexibleWidth(float v) { Set(4, v); }
  void SetFlexibleHeight(float v) { Set(5, v); }
  void SetLayoutPriority(int value);

 protected:
  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }

 private:
  void Set(int index, float value);
  void MarkDirty();
  bool ignore_ = false;
  float values_[6] = {-1, -1, -1, -1, -1, -1};
  int priority_ = 1;
};

}  // namespace engine::ui
