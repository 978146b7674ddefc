#pragma once
// The texels StartX..EndX (inclusive) of row Y that one scan has just marked; the region
// fill keeps a queue of them.
#include <cstdint>

namespace Plumwick {

struct FloodFillRange {
  int32_t StartX = 0;
  int32_t EndX = 0;
  int32_t Y = 0;
};

}  // namespace Plumwick
