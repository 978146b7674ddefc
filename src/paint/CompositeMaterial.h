#pragma once
// The composite material (`_FinalMaterial`): the finished picture as the canvas shows it, the
// paint layer ("_MainTex") with the lines of the outline picture ("_OutlineTex") laid over it.
// Strokes never write outline texels, so on a canvas painted from the outline the lines are
// already there; a painting reloaded from a file of another size comes back resampled, and
// the lines laid over it again are those of the picture as captured now, sharp.
// Textures are borrowed: the caller keeps them alive while they are bound. Setting a name the
// material does not have changes nothing and returns false, as on the stroke material.
#include <string_view>

#include "engine/render/Image.h"

namespace Plumwick {

class OutlinePicture;

class CompositeMaterial {
 public:
  bool SetTexture(std::string_view name, const engine::Image* image);
  bool SetTexture(std::string_view name, const OutlinePicture* outline);

  // A full-target blit with no source texture: target becomes the finished picture, of the
  // paint layer's size. Without a paint layer it becomes empty; an outline of another size
  // than the paint layer is not laid.
  void Blit(engine::Image& target) const;

  // Lays the outline's lines (its texels that are not fillable) over picture, of its size.
  static void LayOutline(engine::Image& picture, const OutlinePicture& outline);

 private:
  const engine::Image* mainTex_ = nullptr;
  const OutlinePicture* outlineTex_ = nullptr;
};

}  // namespace Plumwick
