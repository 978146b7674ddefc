#pragma once
// The painting itself: the paint layer `_renderTexture` (a CPU image whose display copy is
// refreshed by the dirty rectangle of each segment), the outline picture captured from it,
// the region masks of the presses (bit sets, RegionMask), the strokes drawn through the
// stroke material, and undo, which keeps only the tiles a stroke touched (UndoTiles).
//
// Lifecycle: CaptureOutline once the picture is rendered, then Start with the saved painting
// (or none); strokes and undo do nothing before Start.
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "paint/CompositeMaterial.h"
#include "paint/PaintData.h"
#include "paint/RegionMask.h"
#include "paint/StrokeMaterial.h"

namespace engine {
class Texture;
}

namespace Plumwick {

class OutlinePicture;
class RegionFill;
class StrokeCover;
class UndoTiles;

class PaintLayer {
 public:
  PaintLayer();
  ~PaintLayer();
  PaintLayer(const PaintLayer&) = delete;
  PaintLayer& operator=(const PaintLayer&) = delete;

  // Scene data.
  float _Tollerance = 100;                          // outline threshold, 0..255
  std::shared_ptr<engine::Texture> _renderTexture;  // the paint layer

  std::shared_ptr<engine::Texture> _MaskTex;        // the outline picture as captured
  std::optional<RegionMask> BackgroundArea;         // the remembered background mask
  StrokeMaterial _blitMaterial;
  PaintData data;                                   // the box of the last segment

  // The outline picture never changes after this: the fill's "fillable" set and the kernel's
  // outline fringe are computed here once, from rendered (the canvas size).
  void CaptureOutline(engine::Texture& rendered);
  // The paint layer starts as the painting, stretched to the canvas with the outline's lines
  // laid over it again, or else as the outline picture; undo and the composite bind to it.
  void Start(const engine::Texture* artwork);

  // The region mask for a press at a texel position: the cached region, the background, or a
  // new fill; bound to the stroke material as "_MaskTex".
  void FillArea(engine::Vec2 position);
  // One segment of the current stroke into the paint layer.
  void Line(engine::Vec2 from, engine::Vec2 to, engine::Color colour, int brushSize);
  // The last new region (`_FinalTex`); empty before the first press.
  const RegionMask* finalMask() const;

  // A snapshot before a press; beyond ten, the oldest goes.
  void SaveUndo();
  // Puts the latest snapshot back; false when there was none.
  bool Undo();
  // Back to the blank outline picture, whatever the canvas started from. It is one more undo
  // step: a child who taps the trash by mistake gets the painting back with undo. False
  // before Start.
  bool Clear();
  int UndoCount() const;

  // The finished picture: the paint layer with the outline's lines laid over it.
  engine::Image FinishedPicture() const;

 private:
  engine::Vec2Int Size() const;
  void FillMask(engine::Vec2 from, engine::Vec2 to);

  std::unique_ptr<OutlinePicture> outline_;
  std::unique_ptr<RegionFill> regionFill_;
  std::unique_ptr<StrokeCover> cover_;
  std::unique_ptr<UndoTiles> undo_;
  CompositeMaterial _FinalMaterial;
};

}  // namespace Plumwick
