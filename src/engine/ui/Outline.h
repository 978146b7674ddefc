#pragma once
// Draws the graphic's mesh four more times, shifted by (±distance.x, ±distance.y) in
// effectColor, behind the original: an outline around text, or a frame around a plain image.
#include "engine/core/Math.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine::ui {

class Outline : public BaseMeshEffect {
 public:
  Color effectColor() const { return effectColor_; }
  Vec2 effectDistance() const { return effectDistance_; }
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void SetEffectColor(Color value) { effectColor_ = value; MarkGraphicDirty(); }
  void SetEffectDistance(Vec2 value) { effectDistance_ = value; MarkGraphicDirty(); }
  void SetUseGraphicAlpha(bool value) { useGraphicAlpha_ = value; MarkGraphicDirty(); }

  void ModifyMesh(VertexHelper& vh) override;

 private:
  Color effectColor_{0, 0, 0, 0.5f};
  Vec2 effectDistance_{1, -1};
  bool useGraphicAlpha_ = true;
};

}  // namespace engine::ui
