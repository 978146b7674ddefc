#include "engine/render/TransparentEdges.h"

#include <algorithm>

namespace engine {
namespace {

// The alpha-weighted colour of the visible 8-neighbours of (x, y), if it has any.
bool NeighbourColour(const Image& image, int x, int y, Color32& out) {
  int r = 0, g = 0, b = 0, weight = 0;
  for (int ny = std::max(0, y - 1); ny <= std::min(image.height() - 1, y + 1); ++ny) {
    const Color32* row = image.row(ny);
    for (int nx = std::max(0, x - 1); nx <= std::min(image.width() - 1, x + 1); ++nx) {
      const Color32 c = row[nx];
      r += c.r * c.a;
      g += c.g * c.a;
      b += c.b * c.a;
      weight += c.a;
    }
  }
  if (weight == 0) return false;
  out = {static_cast<uint8_t>(r / weight), static_cast<uint8_t>(g / weight), static_cast<uint8_t>(b / weight), 0};
  return true;
}

}  // namespace

bool FillTransparentEdges(const Image& image, RectInt rect, std::vector<Color32>& out) {
  // Rows are first looked at as a whole (a tight loop the compiler vectorises): only a row
  // with a transparent texel, with a visible one in it or beside it, needs the texel pass.
  const int x0 = std::max(0, rect.x - 1), x1 = std::min(image.width(), rect.xMax() + 1);
  const int y0 = std::max(0, rect.y - 1), y1 = std::min(image.height(), rect.yMax() + 1);
  std::vector<uint8_t> visible(static_cast<size_t>(y1 - y0)), transparent(static_cast<size_t>(y1 - y0));
  for (int y = y0; y < y1; ++y) {
    const Color32* row = image.row(y);
    uint8_t any = 0, all = 255;
    for (int x = x0; x < x1; ++x) {
      any |= row[x].a;
      all &= row[x].a == 0 ? 0 : 255;
    }
    visible[static_cast<size_t>(y - y0)] = any != 0;
    transparent[static_cast<size_t>(y - y0)] = all == 0;
  }
  bool filled = false;
  Color32 edge;
  for (int y = rect.y; y < rect.yMax(); ++y) {
    const size_t i = static_cast<size_t>(y - y0);
    if (!transparent[i]) continue;
    if (!visible[i] && !(i > 0 && visible[i - 1]) && !(i + 1 < visible.size() && visible[i + 1])) continue;
    const Color32* row = image.row(y);
    for (int x = rect.x; x < rect.xMax(); ++x) {
      if (row[x].a != 0 || !NeighbourColour(image, x, y, edge) || (row[x].r == edge.r && row[x].g == edge.g && row[x].b == edge.b))
        continue;
      if (!filled) {
        out.clear();
        for (int cy = rect.y; cy < rect.yMax(); ++cy) out.insert(out.end(), image.row(cy) + rect.x, image.row(cy) + rect.xMax());
        filled = true;
      }
      out[static_cast<size_t>(y - rect.y) * rect.width + (x - rect.x)] = edge;
    }
  }
  return filled;
}

}  // namespace engine
