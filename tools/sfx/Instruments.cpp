/*
 * Builds reusable voices by filling in a Tone or NoiseBurst description and passing it to Render.
 * The layered voices mix a second, shorter tone in at offset 0.0 to shape the onset. Most decay
 * times are fractions of the requested length, so a longer note also rings longer. Random choices
 * come only from the caller's seed, so equal arguments repeat the same sound.
 */
#include "Instruments.h"

#include "NoiseBurst.h"
#include "Tone.h"

namespace sfx {

Clip Bell(double midiNote, double seconds, double gain) {
  // With a decay of 0.35 times the length, the envelope is down to about 6% at the end, and the
  // fade in Render takes away the rest.
  Tone body{.freq = NoteHz(midiNote), .seconds = seconds, .attack = 0.002,
            .decay = seconds * 0.35, .fmRatio = 3.5, .fmIndex = 1.6, .gain = gain};
  Tone shimmer{.freq = NoteHz(midiNote + 12), .seconds = seconds * 0.6, .attack = 0.002,
               .decay = seconds * 0.12, .gain = gain * 0.25};
  Clip clip = Render(body);
  clip.Mix(Render(shimmer), 0.0);
  return clip;
}

Clip Pluck(double midiNote, double seconds, double gain) {
  Tone body{.freq = NoteHz(midiNote), .seconds = seconds, .attack = 0.004,
            .decay = seconds * 0.3, .gain = gain};
  // Four times the frequency is two octaves up. The knock's 50 ms length is fixed, so the strike
  // stays equally sharp on short and long notes.
  Tone knock{.freq = NoteHz(midiNote) * 4.0, .seconds = 0.05, .attack = 0.001,
             .decay = 0.012, .gain = gain * 0.35};
  Clip clip = Render(body);
  clip.Mix(Render(knock), 0.0);
  return clip;
}

Clip Blip(double fromHz, double toHz, double seconds, double gain) {
  // The glide is exponential: 1100 to 520 Hz passes about 756 Hz halfway, not 810. A toHz of 0
  // would hold fromHz, since Render reads a zero freqEnd as no glide.
  return Render(Tone{.freq = fromHz, .freqEnd = toHz, .seconds = seconds, .attack = 0.003,
                     .decay = seconds * 0.4, .gain = gain});
}

Clip Sparkle(int count, double seconds, std::uint32_t seed, double gain) {
  Random random(seed);
  Clip clip(seconds);
  for (int i = 0; i < count; ++i) {
    // Starts are spread over the first 70% of the length plus up to 30 ms of jitter, leaving time
    // for the last bells to ring. With count 6 and 0.4 s, the last starts between 0.233 and 0.263
    // s. Time, pitch and gain are drawn in this order from one generator, so reordering the draws
    // changes the sound of existing seeds.
    const double at = seconds * 0.7 * i / count + random.Range(0.0, 0.03);
    const double note = 88.0 + 10.0 * i / count + random.Range(-3.0, 3.0);
    clip.Mix(Render(Tone{.freq = NoteHz(note), .seconds = 0.18, .attack = 0.001, .decay = 0.04,
                         .fmRatio = 2.0, .fmIndex = 0.8, .gain = gain * random.Range(0.5, 1.0)}),
             at);
  }
  return clip;
}

Clip Whoosh(double fromHz, double toHz, double seconds, std::uint32_t seed, double gain) {
  return Render(NoiseBurst{.seconds = seconds, .attack = seconds * 0.45, .decay = seconds * 0.25,
                           .filter = FilterKind::BandPass, .cutoff = fromHz, .cutoffEnd = toHz,
                           .q = 1.4, .gain = gain, .seed = seed});
}

}  // namespace sfx
