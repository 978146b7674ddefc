#include "common/Thumbnail.h"

#include <algorithm>

namespace Plumwick {
namespace {

engine::Image Halved(const engine::Image& source) {
  const int w = std::max(1, source.width() / 2), h = std::max(1, source.height() / 2);
  engine::Image out(w, h);
  for (int y = 0; y < h; ++y) {
    const engine::Color32* row0 = source.row(std::min(2 * y, source.height() - 1));
    const engine::Color32* row1 = source.row(std::min(2 * y + 1, source.height() - 1));
    engine::Color32* dst = out.row(y);
    for (int x = 0; x < w; ++x) {
      const int x0 = std::min(2 * x, source.width() - 1), x1 = std::min(2 * x + 1, source.width() - 1);
      const engine::Color32 four[4] = {row0[x0], row0[x1], row1[x0], row1[x1]};
      const int alpha = four[0].a + four[1].a + four[2].a + four[3].a;
      // Colours weighted by alpha, so that what hides under transparent texels never shows.
      auto avg = [&](uint8_t engine::Color32::*c) {
        if (alpha == 0) return uint8_t{0};
        int sum = 0;
        for (const engine::Color32& t : four) sum += t.*c * t.a;
        return static_cast<uint8_t>((sum + alpha / 2) / alpha);
      };
      dst[x] = {avg(&engine::Color32::r), avg(&engine::Color32::g), avg(&engine::Color32::b),
                static_cast<uint8_t>((alpha + 2) / 4)};
    }
  }
  return out;
}

}  // namespace

engine::Image MakeThumbnail(const engine::Image& source, int maxSide) {
  if (std::max(source.width(), source.height()) <= maxSide) return source;
  engine::Image current = Halved(source);
  while (std::max(current.width(), current.height()) >= 2 * maxSide) current = Halved(current);
  if (std::max(current.width(), current.height()) <= maxSide) return current;
  const float scale = static_cast<float>(maxSide) / std::max(current.width(), current.height());
  return current.Resized(std::max(1, static_cast<int>(current.width() * scale + 0.5f)),
                         std::max(1, static_cast<int>(current.height() * scale + 0.5f)));
}

}  // namespace Plumwick
