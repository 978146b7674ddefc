#pragma once
// Sizes its own rectangle to its layout size (min or preferred) per axis, typically a scroll
// view's content grown to hold its grid. It keeps the pivot where it is, so set the pivot to
// the edge that should stay put (top for a list that grows downwards).
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

class RectTransform;

class ContentSizeFitter : public Component, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  uint64_t LayoutSignature() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit(int axis);
};

}  // namespace engine::ui
