#pragma once
// The palette of a level cut down to maxColors: the closest pair of colours (squared RGB
// distance) is merged, the rarer into the commoner (on equal areas the higher key into the
// lower), until few enough remain. Colours never move, they only go, so each keeps its
// nearest neighbour (found in a grid over the RGB cube) in a heap, and an entry whose
// neighbour has gone is looked up again when it comes up: near-linear in the colour count.
#include <cstdint>
#include <map>

#include "PngImage.h"

namespace leveltool {

inline int ColourDistance(uint32_t a, uint32_t b) {
  const Rgba x = Rgba::FromKey(a), y = Rgba::FromKey(b);
  return (x.r - y.r) * (x.r - y.r) + (x.g - y.g) * (x.g - y.g) + (x.b - y.b) * (x.b - y.b);
}

// area: each colour key and the pixels it covers. Returns each key and the key it ends in.
std::map<uint32_t, uint32_t> MergeColors(const std::map<uint32_t, long>& area, int maxColors);

}  // namespace leveltool
