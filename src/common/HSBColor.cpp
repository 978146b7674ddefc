/*
 * Converts a hue, saturation and brightness colour to RGB by finding the 60 degree sector of the
 * hue and moving one channel between min and max.
 */
#include "common/HSBColor.h"

#include <algorithm>

namespace Plumwick {

engine::Color HSBColor::ToColor() const {
  float r = b, g = b, bl = b;
  if (s != 0) {
    const float max = b;
    const float dif = b * s;
    const float min = b - dif;
    const float sector = h / 60.f;
    // Each sector rises or falls one channel between min and max.
    const auto rise = [&](float from) { return (sector - from) * dif + min; };
    // Hue 90 with s and b at 1 gives sector 1.5, so r = -(1.5 - 1) * 1 + 1 = 0.5, g = 1 and bl =
    // 0.
    const auto fall = [&](float from) { return -(sector - from) * dif + max; };
    if (sector < 1) {
      r = max, g = rise(0), bl = min;
    } else if (sector < 2) {
      r = fall(1), g = max, bl = min;
    } else if (sector < 3) {
      r = min, g = max, bl = rise(2);
    } else if (sector < 4) {
      r = min, g = fall(3), bl = max;
    } else if (sector < 5) {
      // The upper bound is included so that hue 360 gives the same red as hue 0: fall(5) at sector
      // 6 is max - dif, which is min.
      r = rise(4), g = min, bl = max;
    } else if (sector <= 6) {
      r = max, g = min, bl = fall(5);
    } else {
      r = g = bl = 0;
    }
  }
  return {std::clamp(r, 0.f, 1.f), std::clamp(g, 0.f, 1.f), std::clamp(bl, 0.f, 1.f), std::clamp(a, 0.f, 1.f)};
}

}  // namespace Plumwick
