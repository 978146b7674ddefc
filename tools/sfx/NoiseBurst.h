#pragma once
// Filtered white noise with an attack/decay envelope: whooshes, swishes, hiss and thumps.
#include <cstdint>

#include "Biquad.h"
#include "Clip.h"

namespace sfx {

struct NoiseBurst {
  double seconds = 0.2;
  double attack = 0.005;
  double decay = 0.1;
  FilterKind filter = FilterKind::LowPass;
  double cutoff = 2000.0;
  double cutoffEnd = 0.0;  // 0 keeps `cutoff`; otherwise an exponential sweep to it
  double q = 0.707;
  double gain = 1.0;
  std::uint32_t seed = 1;  // the same seed always gives the same noise
};

Clip Render(const NoiseBurst& burst);

// Deterministic generator so every build writes the same files.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  // Uniform in [0, 1).
  double Next();
  // Uniform in [lo, hi).
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  std::uint32_t state_;
};

}  // namespace sfx
