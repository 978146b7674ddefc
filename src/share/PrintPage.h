#pragma once
// A picture laid out on one printed page: an A4 sheet (the print service fits it to the
// paper it has), turned to landscape for a picture wider than tall, the picture as large as
// fits inside the margins and centred. Written as a one-page PDF of our own: one image,
// drawn once, which every CUPS filter chain takes as it is.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace Plumwick {

class PrintPage {
 public:
  // In points (1/72 inch).
  static constexpr float A4Short = 595.28f, A4Long = 841.89f, Margin = 28.35f;  // 1 cm
  // The outline page's ink: a texel whose R, G and B are all this dark or darker is line.
  static constexpr int InkLevel = 100;

  struct Layout {
    engine::Vec2 page;     // width and height
    engine::Rect picture;  // from the page's bottom-left corner
  };
  static Layout Fit(int width, int height);
  // The page's PDF; transparent parts of the picture print as white paper.
  static std::vector<uint8_t> Pdf(const engine::Image& picture);
  // The picture's lines alone, black on white, to colour in with crayons: every colour
  // lighter than the ink turns to paper, the lines keep their smooth edges.
  static engine::Image Outline(const engine::Image& picture);
};

}  // namespace Plumwick
