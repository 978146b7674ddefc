// Firework effects: the burst, and the rising fizz that loops while a rocket climbs.
#include <array>
#include <cmath>

#include "EffectBook.h"
#include "Instruments.h"
#include "NoiseBurst.h"
#include "Tone.h"

namespace sfx {
namespace {

constexpr double kMechaLoopSeconds = 1.0;
constexpr double kMechaFadeSeconds = 0.08;

// The first `loopSeconds` of `source`, its start cross-faded with what follows the loop
// point, so that playing it over and over has no seam. `source` must be at least
// loopSeconds + fadeSeconds long.
Clip Looped(const Clip& source, double loopSeconds, double fadeSeconds) {
  Clip loop(loopSeconds);
  const std::size_t fade = SecondsToSamples(fadeSeconds);
  for (std::size_t i = 0; i < loop.Size(); ++i) {
    loop[i] = source[i];
    if (i < fade) {
      const double w = static_cast<double>(i) / static_cast<double>(fade);
      loop[i] = static_cast<float>(std::sqrt(w) * source[i] +
                                   std::sqrt(1.0 - w) * source[loop.Size() + i]);
    }
  }
  return loop;
}

// Sparse sharp ticks after the boom, as the stars crackle and fade.
Clip Crackle(double seconds, int count, std::uint32_t seed) {
  Random random(seed);
  Clip clip(seconds);
  for (int i = 0; i < count; ++i) {
    const double at = random.Range(0.0, seconds - 0.05) * random.Range(0.4, 1.0);
    const double level = 0.6 * (1.0 - at / seconds);
    clip.Mix(Render(NoiseBurst{.seconds = 0.02, .attack = 0.0005, .decay = 0.004,
                               .filter = FilterKind::HighPass,
                               .cutoff = random.Range(2500.0, 6000.0), .gain = level,
                               .seed = seed + static_cast<std::uint32_t>(i) + 1}),
             at);
  }
  return clip;
}

// `pitch` scales the boom and its filter sweep, so variants sound like shells of other sizes.
Clip Shell(std::uint32_t seed, double pitch) {
  Clip clip = Render(NoiseBurst{.seconds = 1.2, .attack = 0.003, .decay = 0.25,
                                .filter = FilterKind::LowPass, .cutoff = 2500.0 * pitch,
                                .cutoffEnd = 200.0 * pitch, .seed = seed});
  clip.Mix(Render(Tone{.freq = 90.0 * pitch, .freqEnd = 45.0 * pitch, .seconds = 0.4,
                       .attack = 0.002, .decay = 0.12, .gain = 0.8}),
           0.0);
  clip.Mix(Crackle(1.3, 40, seed + 1), 0.1);
  return clip;
}

Clip Whistle(double whistleHz) {
  constexpr double kTail = kMechaLoopSeconds + kMechaFadeSeconds;
  Clip source = Render(NoiseBurst{.seconds = kTail + 0.01, .attack = 0.001, .decay = 1e6,
                                  .filter = FilterKind::BandPass, .cutoff = 3000.0, .q = 0.6,
                                  .gain = 0.5, .seed = static_cast<std::uint32_t>(whistleHz)});
  source.Mix(Render(Tone{.freq = whistleHz, .seconds = kTail + 0.01, .attack = 0.001, .decay = 1e6,
                         .vibratoHz = 4.0, .vibratoSemitones = 0.5, .gain = 0.35}),
             0.0);
  return Looped(source, kMechaLoopSeconds, kMechaFadeSeconds);
}

}  // namespace

Clip Explosion(int variant) {
  struct Size {
    std::uint32_t seed;
    double pitch;
  };
  constexpr std::array<Size, 3> kVariants = {{{261, 1.0}, {263, 0.8}, {267, 1.25}}};
  const Size& v = kVariants.at(static_cast<size_t>(variant));
  return Shell(v.seed, v.pitch);
}

Clip Mecha(int variant) {
  constexpr std::array<double, 2> kWhistleHz = {1100.0, 1320.0};
  return Whistle(kWhistleHz.at(static_cast<size_t>(variant)));
}

}  // namespace sfx
