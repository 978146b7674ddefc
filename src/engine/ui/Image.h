#pragma once
// Shows a sprite (or, without one, a plain rectangle of its colour) over its rectangle:
//   Simple  the sprite stretched (or fitted, keeping its aspect, with preserveAspect)
//   Sliced  9-slice: the sprite's border keeps its size, the middle stretches
//   Filled  only fillAmount (0..1) of the sprite, cut horizontally, vertically or as a
//           clockwise (or not) sweep around the centre (Radial360), from fillOrigin
// overrideSprite, when set, is shown instead of sprite (a pressed look).
// With alphaHitTestMinimumThreshold > 0 a tap on texels less opaque than it passes through
// (round buttons); it needs the sprite's CPU pixels.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Where the fill starts. Horizontal: from the right edge for Right, else the left.
  // Vertical: from the top for Top, else the bottom. Radial360: the sweep starts there.
  enum class Origin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> value);
  const std::shared_ptr<Sprite>& overrideSprite() const { return override_; }
  void SetOverrideSprite(std::shared_ptr<Sprite> value);
  Sprite* activeSprite() const { return override_ ? override_.get() : sprite_.get(); }

  Type type() const { return type_; }
  void SetType(Type value);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod value);
  Origin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(Origin value);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float value);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool value);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value);
  float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
  void SetPixelsPerUnitMultiplier(float value);
  float alphaHitTestMinimumThreshold = 0;

  // Sizes the rectangle to the sprite's size in canvas units.
  void SetNativeSize();

  Texture* mainTexture() const override;
  bool Raycast(Vec2 screenPoint) const override;

  float preferredWidth() const override;
  float preferredHeight() const override;
  float minWidth() const override { return 0; }
  float minHeight() const override { return 0; }

 protected:
  void PopulateMesh(VertexHelper& vh) override;

 private:
  Vec2 spriteSize() const;  // canvas units
  Rect DrawingRect(const Rect& r) const;
  void PopulateFilled(VertexHelper& vh, const Rect& r, Rect uv, Color32 color) const;
  void PopulateRadial(VertexHelper& vh, const Rect& r, Rect uv, Color32 color) const;

  std::shared_ptr<Sprite> sprite_, override_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  Origin fillOrigin_ = Origin::Bottom;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  float ppuMultiplier_ = 1;
};

}  // namespace engine::ui
