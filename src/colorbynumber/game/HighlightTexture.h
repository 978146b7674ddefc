#pragma once
// The texture of uncoloured regions of the selected colour: a soft diagonal hatch of lilac
// stripes on white that a child reads as "colour me", one stripe every Period level pixels.
// The tile repeats every Side level pixels; a large tile means few tile edges, where a
// renderer that splits triangles for repeating textures can leave hairline seams. It holds
// Detail texels per level pixel: the software renderer rounds each vertex's texture
// coordinate to a whole texel, which zoomed far in shifted the stripes at triangle edges.
#include <memory>

namespace engine {
class Texture;
}

namespace Plumwick::PictureColoring {

class HighlightTexture {
 public:
  static constexpr int Period = 16;
  static constexpr int Side = 12 * Period;
  static constexpr int Detail = 4;
  static std::shared_ptr<engine::Texture> Make();
};

}  // namespace Plumwick::PictureColoring
