#pragma once
// The texture of uncoloured regions of the selected colour: a soft diagonal hatch of lilac
// stripes on white that a child reads as "colour me". It repeats every Side level pixels.
#include <memory>

namespace engine {
class Texture;
}

namespace Plumwick::PictureColoring {

class HighlightTexture {
 public:
  static constexpr int Side = 48;
  static std::shared_ptr<engine::Texture> Make();
};

}  // namespace Plumwick::PictureColoring
