#pragma once
// A level picture drawn once into a small image on the CPU, for the library grids: black
// lines, white uncoloured regions, palette colours for coloured ones, as PictureImage draws
// them without a highlight. A grid of many levels then scrolls textures, not meshes of tens
// of thousands of vertices each; a thumbnail is drawn again only when its level changes.
#include <cstdint>

#include "colorbynumber/levels/LevelData.h"
#include "engine/render/Image.h"

namespace Plumwick::PictureColoring {

class PictureThumbnail {
 public:
  // The picture fitted into side x side pixels (centred, transparent around a picture that
  // is not square). Needs the level's geometry.
  static engine::Image Render(LevelData& level, int side);

 private:
  // The same, each pixel wholly one region's colour or the lines' black.
  static engine::Image RenderSharp(LevelData& level, int side);
};

}  // namespace Plumwick::PictureColoring
