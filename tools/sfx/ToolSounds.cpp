// Effects of the tool group: one short character sound per paint tool.
#include "EffectBook.h"
#include "Instruments.h"
#include "NoiseBurst.h"
#include "Tone.h"

namespace sfx {

Clip PenMode() {
  Clip clip = Blip(1500.0, 1100.0, 0.04, 0.6);
  // The bell enters halfway through the 40 ms blip, so the tap leads into the ring.
  clip.Mix(Bell(88.0, 0.2, 0.8), 0.02);
  return clip;
}

Clip FillMode() {
  Clip clip;
  const double starts[] = {240.0, 330.0, 450.0};
  for (int i = 0; i < 3; ++i) {
    // Each blip rises by a factor of 2.2, the first from 240 to 528 Hz. Gains fall 1.0, 0.8, 0.6,
    // and the 60 ms spacing overlaps the 90 ms blips by 30 ms.
    clip.Mix(Blip(starts[i], starts[i] * 2.2, 0.09, 1.0 - 0.2 * i), 0.06 * i);
  }
  return clip;
}

Clip BrushMode() {
  Clip clip = Whoosh(800.0, 2200.0, 0.25, 211, 0.9);
  // The whoosh peaks at about 0.11 s, so the pluck at 0.12 lands just after its loudest point.
  clip.Mix(Pluck(79.0, 0.2, 0.5), 0.12);
  return clip;
}

Clip PatternMode() {
  Clip clip;
  const double notes[] = {84.0, 86.0, 88.0, 91.0};
  for (int i = 0; i < 4; ++i) {
    // Notes last 160 ms but start 55 ms apart, so up to three ring at once and the run sounds
    // joined.
    clip.Mix(Pluck(notes[i], 0.16), 0.055 * i);
  }
  return clip;
}

Clip GlitterMode() {
  Clip clip = Sparkle(14, 0.6, 231);
  // The quiet hiss starts with the first bells and ends 0.1 s before the sparkle's nominal length.
  // It fills the space between them without covering them.
  clip.Mix(Render(NoiseBurst{.seconds = 0.5, .attack = 0.05, .decay = 0.15,
                             .filter = FilterKind::HighPass, .cutoff = 7000.0, .gain = 0.15,
                             .seed = 232}),
           0.0);
  return clip;
}

Clip StickerMode() {
  // The pitch rises an octave while swinging two semitones either way 14 times a second, almost
  // five wobbles in 0.35 s.
  return Render(Tone{.freq = 260.0, .freqEnd = 520.0, .seconds = 0.35, .attack = 0.003,
                     .decay = 0.14, .vibratoHz = 14.0, .vibratoSemitones = 2.0});
}

Clip MarkerMode() {
  Clip clip = Render(Tone{.wave = Wave::Triangle, .freq = 1050.0, .freqEnd = 1250.0,
                          .seconds = 0.16, .attack = 0.01, .decay = 0.07, .vibratoHz = 30.0,
                          .vibratoSemitones = 0.6});
  // Length and attack match the tone above, so squeak and friction noise begin and end as one
  // sound.
  clip.Mix(Render(NoiseBurst{.seconds = 0.16, .attack = 0.01, .decay = 0.06,
                             .filter = FilterKind::BandPass, .cutoff = 4000.0, .q = 2.0,
                             .gain = 0.4, .seed = 251}),
           0.0);
  return clip;
}

}  // namespace sfx
