#pragma once
// The soft shapes the paint screen is drawn with, made once by the scene builder: white,
// antialiased, tinted by the UI images that show them. Round buttons and swatches use disc,
// the chosen swatch's halo ring, panels and buttons the 9-sliced roundedRect (corner and
// border 48 texels), glitter swatches the sparkling glitterDisc (its flakes are grey levels,
// so the tint gives them their colour), particles the soft spark.
#include <memory>

namespace engine {
class Sprite;
}

namespace Plumwick {

struct PaintSprites {
  PaintSprites();

  std::shared_ptr<engine::Sprite> disc;
  std::shared_ptr<engine::Sprite> ring;
  std::shared_ptr<engine::Sprite> roundedRect;
  std::shared_ptr<engine::Sprite> frame;  // opaque around a rounded hole, sliced like roundedRect
  std::shared_ptr<engine::Sprite> glitterDisc;
  std::shared_ptr<engine::Sprite> spark;
};

}  // namespace Plumwick
