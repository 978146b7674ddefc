/*
 * Halves a picture at least once when it exceeds the limit, then resizes only what is still too
 * large.
 */
#include "common/Thumbnail.h"

#include <algorithm>

namespace Plumwick {

engine::Image MakeThumbnail(const engine::Image& source, int maxSide) {
  if (std::max(source.width(), source.height()) <= maxSide) return source;
  engine::Image current = source.Halved();
  while (std::max(current.width(), current.height()) >= 2 * maxSide) current = current.Halved();
  if (std::max(current.width(), current.height()) <= maxSide) return current;
  // For 1000 x 600 and a limit of 256: halved to 500 x 300, then scaled by 0.512 to 256 x 154.
  const float scale = static_cast<float>(maxSide) / std::max(current.width(), current.height());
  return current.Resized(std::max(1, static_cast<int>(current.width() * scale + 0.5f)),
                         std::max(1, static_cast<int>(current.height() * scale + 0.5f)));
}

}  // namespace Plumwick
