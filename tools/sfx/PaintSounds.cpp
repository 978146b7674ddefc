// Effects of the paint group: colour choice, strokes, fill, saving, clearing and zoom.
#include <array>

#include "EffectBook.h"
#include "Instruments.h"
#include "NoiseBurst.h"
#include "Tone.h"

namespace sfx {

Clip SelectColor() {
  Clip clip = Bell(88.0, 0.22, 0.8);
  // Five semitones higher and 50 ms later, the softer second bell overlaps the first and reads as
  // a quick upward flick.
  clip.Mix(Bell(93.0, 0.25, 0.5), 0.05);
  return clip;
}

// Element 0 of the list: the soft lift that ends every stroke. A random sparkle variant
// plays with it on the other channel.
Clip FinishDrawing(int variant) {
  if (variant == 0) {
    Clip clip = Blip(600.0, 1300.0, 0.14);
    clip.Mix(Blip(900.0, 1800.0, 0.1, 0.4), 0.05);
    return clip;
  }
  struct Sparkling {
    std::uint32_t seed;
    double lift;
  };
  constexpr std::array<Sparkling, 3> kVariants = {{{131, 0.0}, {137, 3.0}, {139, -2.0}}};
  // Variants 1 to 3 map to entries 0 to 2: variant 2 gives seed 137 and a bell at 91 + 3 = 94. Any
  // other value, negative ones included, makes at() throw std::out_of_range.
  const Sparkling& v = kVariants.at(static_cast<size_t>(variant - 1));
  Clip clip = Sparkle(7, 0.5, v.seed);
  clip.Mix(Bell(91.0 + v.lift, 0.35, 0.5), 0.0);
  return clip;
}

Clip OnFill() {
  Clip clip = Blip(320.0, 900.0, 0.16);
  clip.Mix(Blip(600.0, 1300.0, 0.1, 0.4), 0.07);
  return clip;
}

Clip OnBrush() {
  return Render(NoiseBurst{.seconds = 0.28, .attack = 0.06, .decay = 0.08,
                           .filter = FilterKind::BandPass, .cutoff = 1200.0, .cutoffEnd = 2600.0,
                           .q = 0.8, .seed = 151});
}

Clip SaveDraw() {
  Clip clip = Bell(79.0, 0.45);
  clip.Mix(Bell(84.0, 0.6), 0.13);
  clip.Mix(Sparkle(5, 0.35, 161, 0.25), 0.2);
  return clip;
}

Clip TrashBin() {
  Clip clip = Whoosh(3000.0, 400.0, 0.35, 171);
  // The falling tone and the low-passed noise share the offset 0.28, so they fuse into one thud.
  // It lands 70 ms before the 0.35 s whoosh ends; move both offsets together.
  clip.Mix(Render(Tone{.freq = 140.0, .freqEnd = 70.0, .seconds = 0.22, .attack = 0.004,
                       .decay = 0.07, .gain = 0.9}),
           0.28);
  clip.Mix(Render(NoiseBurst{.seconds = 0.12, .attack = 0.002, .decay = 0.03,
                             .filter = FilterKind::LowPass, .cutoff = 900.0, .gain = 0.6,
                             .seed = 172}),
           0.28);
  return clip;
}

Clip Undo() {
  // Both blips fall by exactly an octave, 900 to 450 and 700 to 350 Hz, so the second repeats the
  // gesture lower down.
  Clip clip = Blip(900.0, 450.0, 0.1);
  clip.Mix(Blip(700.0, 350.0, 0.12, 0.7), 0.08);
  return clip;
}

Clip PaintSize() {
  // Both blips rise by the same ratio of 1.6. The second starts 10 ms after the first has ended,
  // so they stay distinct.
  Clip clip = Blip(500.0, 800.0, 0.07);
  clip.Mix(Blip(750.0, 1200.0, 0.08), 0.08);
  return clip;
}

Clip zoom() {
  // The tone and the whoosh below both last 0.3 s and rise by a factor of 4, so pitch and noise
  // band climb in parallel. Keep lengths and ratios equal when changing either.
  Clip clip = Render(Tone{.freq = 300.0, .freqEnd = 1200.0, .seconds = 0.3, .attack = 0.08,
                          .decay = 0.12, .vibratoHz = 18.0, .vibratoSemitones = 0.3});
  clip.Mix(Whoosh(600.0, 2400.0, 0.3, 181, 0.4), 0.0);
  return clip;
}

}  // namespace sfx
