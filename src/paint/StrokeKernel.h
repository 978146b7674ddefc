#pragma once
// Pass 0 of the stroke material: what each covered texel of the paint layer receives.
// Lifecycle: SetPass() activates the pass; the pass reads the material's values at the first
// Reach() afterwards and keeps them until the next SetPass(), so values set while its rows are
// drawn do not change the segment. For every row, Reach() gives the columns the pass may
// change and DrawLine() shades them.
//
// Contracts, for every kind of "_PlayMode":
// - a texel whose "_MaskTex" texel is not white is never written; with no mask nothing is;
// - the shape is the capsule of radius "_Rad" around "_From".."_To" (the sticker: the disc of
//   radius "_Rad" around "_FirstPos"), antialiased over one texel at its rim;
// - paint on the outline's fringe is darkened by the outline ("_OutlineTex"), so the line
//   stays visible over every kind of paint;
// - Plain: "_Color"; Glitter: "_Color" as glitter (Glitter.h); Pattern: "_PatterneTex" tiled
//   in canvas texels from (0, 0); Brush: "_BrushTex" tinted with "_Color", stamped along the
//   segment (each texel takes the stamp centred on the nearest point of the segment);
//   a brush segment is taken as a link of a stroke: the stamp at its "_To" end was laid by
//   the link before (a stroke starts with a dot, "_From" == "_To"), so it adds only what its
//   own stamps lay beyond that one and joints do not build up;
//   Sticker: "_BrushTex" once, 2 * "_Rad" texels across, turned "_Rotation" degrees
//   counter-clockwise, clipped to the disc. A kind whose texture is missing paints nothing.
#include <array>

#include "engine/render/Image.h"
#include "paint/Capsule.h"
#include "paint/StrokeMaterial.h"

namespace Plumwick {

class StrokeKernel {
 public:
  // The material must outlive the kernel.
  explicit StrokeKernel(const StrokeMaterial& material) : material_(material) {}

  void SetPass() { latched_ = false; }
  // Narrows x0..x1 to the columns of row y the pass may change; false when there are none.
  bool Reach(int y, int& x0, int& x1);
  // Shades x0..x1 of row y of target (a range Reach() gave for that row).
  void DrawLine(engine::Image& target, int y, int x0, int x1) const;

 private:
  struct Texel {
    engine::Color32 rgb;
    int alpha;  // 0..255, before coverage
  };
  void Latch();
  Texel PatternTexel(int x, int y) const;
  Texel StickerTexel(int x, int y) const;
  Texel BrushTexel(int x, int y) const;
  engine::Color BrushStamp(int x, int y, engine::Vec2 centre) const;
  template <class PaintAt>
  void ShadeTexels(engine::Color32* row, int y, int x0, int x1, const Capsule::RowCut& cut, PaintAt paintAt) const;
  void DrawPlain(engine::Color32* row, int y, int x0, int x1, const Capsule::RowCut& cut) const;
  void ShadeRim(engine::Color32* row, const uint64_t* mask, const uint64_t* shaded, int x, int y) const;
  void FillSolid(engine::Color32* row, int y, int x0, int x1) const;
  const std::array<engine::Color32, 256>& ShadedColors() const;

  const StrokeMaterial& material_;
  bool latched_ = false;
  bool active_ = false;
  StrokeKind kind_ = StrokeKind::Plain;
  const RegionMask* mask_ = nullptr;
  const OutlinePicture* outline_ = nullptr;
  const engine::Image* texture_ = nullptr;
  Capsule shape_;
  engine::Color32 color_;
  engine::Vec2 stickerCentre_;
  engine::Vec2 strokeEnd_;
  bool chained_ = false;
  float cos_ = 1, sin_ = 0;
  // Plain paint: a run of the colour to copy from, and the colour on the fringe by shade.
  std::array<engine::Color32, RegionMask::kWordBits> solid_{};
  mutable std::array<engine::Color32, 256> shadedColor_{};
  mutable bool shadedColorReady_ = false;
  // The shape's cut of the row Reach() looked at last.
  int cutRow_ = -1;
  Capsule::RowCut cut_;
};

}  // namespace Plumwick
