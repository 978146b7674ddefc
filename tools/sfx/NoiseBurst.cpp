/*
 * Renders enveloped noise by passing seeded random samples through one filter. The filter keeps
 * its state across the whole burst while its cutoff may move.
 */
#include "NoiseBurst.h"

#include <algorithm>
#include <cmath>

namespace sfx {

double Random::Next() {
  // A zero state would stay zero for ever under these shifts, which is why the constructor
  // replaces a zero seed. The top 24 bits over 2^24 keep the result below 1.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
}

Clip Render(const NoiseBurst& burst) {
  Clip clip(burst.seconds);
  Random random(burst.seed);
  Biquad filter(burst.filter, burst.cutoff, burst.q);
  const double ratio = burst.cutoffEnd > 0.0 ? burst.cutoffEnd / burst.cutoff : 1.0;
  constexpr double kEdgeFade = 0.006;
  for (std::size_t i = 0; i < clip.Size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Retuning every 16 samples avoids computing the filter for each one. The sweep is
    // exponential: 500 to 5000 Hz passes about 1581 Hz halfway.
    if (ratio != 1.0 && i % 16 == 0) {
      filter.Tune(burst.cutoff * std::pow(ratio, t / burst.seconds));
    }
    double env = t < burst.attack ? t / burst.attack : std::exp(-(t - burst.attack) / burst.decay);
    // Fades the last 6 ms to zero, so cutting off the decay makes no click.
    env *= std::clamp((burst.seconds - t) / kEdgeFade, 0.0, 1.0);
    const double white = random.Next() * 2.0 - 1.0;
    clip[i] = static_cast<float>(burst.gain * env * filter.Process(white));
  }
  return clip;
}

}  // namespace sfx
