// Effects of the global group: buttons, snapshots, the memory game and its results.
#include "EffectBook.h"
#include "Instruments.h"
#include "NoiseBurst.h"
#include "Tone.h"

namespace sfx {

Clip Click() {
  Clip clip = Blip(1100.0, 520.0, 0.07);
  // The noise tick starts at 0.0 together with the blip and lasts 15 ms of its 70 ms, so it
  // colours only the onset.
  clip.Mix(Render(NoiseBurst{.seconds = 0.015, .attack = 0.0005, .decay = 0.004,
                             .filter = FilterKind::HighPass, .cutoff = 3000.0, .gain = 0.3}),
           0.0);
  return clip;
}

// Whoosh puts its peak at 45% of the length, so the noise swells for about 0.16 s while the band
// climbs, then falls away.
Clip Slash() { return Whoosh(500.0, 5000.0, 0.35, 11); }

Clip ScreenShots() {
  const NoiseBurst snap{.seconds = 0.05, .attack = 0.0005, .decay = 0.012,
                        .filter = FilterKind::BandPass, .cutoff = 3500.0, .q = 0.9, .seed = 21};
  Clip clip = Render(snap);
  // Copying snap keeps its envelope and q, so the two bursts match in shape. The lower cutoff
  // makes the second one darker, and the new seed gives it different noise.
  NoiseBurst second = snap;
  second.cutoff = 2500.0;
  second.seed = 22;
  // The first burst lasts 0.05 s and its blip 0.06 s, so starting the second pair at 0.09 leaves a
  // short gap and two separate snaps are heard. The blip mixed at 0.09 below has to move with this
  // offset.
  clip.Mix(Render(second), 0.09);
  clip.Mix(Blip(1800.0, 1500.0, 0.06, 0.25), 0.0);
  clip.Mix(Blip(1500.0, 1200.0, 0.06, 0.25), 0.09);
  return clip;
}

Clip soundSelect() {
  Clip clip = Pluck(81.0, 0.14);
  clip.Mix(Blip(1400.0, 1000.0, 0.03, 0.3), 0.0);
  return clip;
}

Clip soundCorrect() {
  Clip clip = Bell(84.0, 0.3);
  clip.Mix(Bell(91.0, 0.45), 0.1);
  return clip;
}

Clip soundWrong() {
  Clip clip;
  const double notes[] = {57.0, 53.0};
  for (int i = 0; i < 2; ++i) {
    // Each note sags by 0.6 semitones while it sounds. The notes last 0.22 s but start 0.17 s
    // apart, so the second (53) enters 50 ms before the first (57) ends.
    Clip note = Render(Tone{.wave = Wave::Square, .freq = NoteHz(notes[i]),
                            .freqEnd = NoteHz(notes[i] - 0.6), .seconds = 0.22, .attack = 0.01,
                            .decay = 0.12, .vibratoHz = 7.0, .vibratoSemitones = 0.15});
    // The filter runs on each note before mixing. At 900 Hz it mainly dulls the square's upper
    // harmonics: for note 57 (220 Hz) the third, at 660 Hz, lies below the cutoff and the fifth,
    // at 1100 Hz, above it.
    Filter(note, FilterKind::LowPass, 900.0);
    clip.Mix(note, 0.17 * i);
  }
  return clip;
}

Clip soundTimeUp() {
  Clip clip;
  for (int i = 0; i < 4; ++i) {
    // Even beeps take the higher pitch, giving 988, 784, 988, 784 Hz at 0, 0.18, 0.36 and 0.54 s.
    // Each lasts 0.13 s, which leaves 50 ms between beeps.
    const double hz = i % 2 == 0 ? 988.0 : 784.0;
    Clip beep = Render(Tone{.wave = Wave::Triangle, .freq = hz, .seconds = 0.13, .attack = 0.004,
                            .decay = 0.08});
    clip.Mix(beep, 0.18 * i);
  }
  // 0.72 is 4 * 0.18, the slot after the last beep, so the bell keeps the rhythm. Change it along
  // with the beep count or spacing.
  clip.Mix(Bell(76.0, 0.5, 0.8), 0.72);
  return clip;
}

Clip soundLevelUp() {
  Clip clip;
  const double notes[] = {72.0, 76.0, 79.0, 84.0};
  for (int i = 0; i < 4; ++i) {
    clip.Mix(Pluck(notes[i], 0.3), 0.09 * i);
    // The bell doubles the pluck an octave higher at a quarter of the gain. Both use the same
    // offset, so they are heard as one brighter note.
    clip.Mix(Bell(notes[i] + 12.0, 0.25, 0.25), 0.09 * i);
  }
  clip.Mix(Sparkle(6, 0.4, 81, 0.3), 0.3);
  return clip;
}

Clip soundGameOver() {
  Clip clip;
  const double notes[] = {67.0, 64.0, 60.0};
  for (int i = 0; i < 3; ++i) {
    Clip note = Render(Tone{.wave = Wave::Triangle, .freq = NoteHz(notes[i]), .seconds = 0.35,
                            .attack = 0.01, .decay = 0.2, .gain = 0.9});
    clip.Mix(note, 0.25 * i);
  }
  // The closing note falls at 0.75, the next step of the 0.25 s spacing. It repeats the last
  // pitch, 60, and then slides down five semitones to 55.
  clip.Mix(Render(Tone{.wave = Wave::Triangle, .freq = NoteHz(60.0), .freqEnd = NoteHz(55.0),
                       .seconds = 0.5, .attack = 0.02, .decay = 0.3, .vibratoHz = 5.0,
                       .vibratoSemitones = 0.25}),
           0.75);
  return clip;
}

Clip soundVictory() {
  Clip clip;
  const double run[] = {72.0, 76.0, 79.0};
  for (int i = 0; i < 3; ++i) {
    clip.Mix(Pluck(run[i], 0.25), 0.11 * i);
  }
  const double chord[] = {72.0, 76.0, 79.0, 84.0};
  for (double note : chord) {
    // The four voices start together and add up, hence the gain of 0.45 each: at full level they
    // could otherwise reach 4.0, here 1.8.
    clip.Mix(Render(Tone{.wave = Wave::Triangle, .freq = NoteHz(note), .seconds = 1.1,
                         .attack = 0.02, .decay = 0.6, .vibratoHz = 5.5,
                         .vibratoSemitones = 0.08, .gain = 0.45}),
             0.36);
  }
  clip.Mix(Bell(96.0, 0.8, 0.4), 0.36);
  clip.Mix(Sparkle(10, 0.9, 101, 0.35), 0.45);
  return clip;
}

Clip ScreenshotSaved() {
  Clip clip = Bell(84.0, 0.8);
  clip.Mix(Bell(88.0, 0.7, 0.6), 0.12);
  return clip;
}

Clip ScreenshotShared() {
  Clip clip = Whoosh(400.0, 3000.0, 0.3, 121, 0.8);
  // The whoosh peaks at 0.135 s and lasts 0.3 s, so the bell enters during its fall rather than
  // after it.
  clip.Mix(Bell(91.0, 0.6), 0.22);
  return clip;
}

Clip askyourparent() {
  Clip clip = Bell(76.0, 0.6);
  clip.Mix(Bell(72.0, 0.7), 0.28);
  clip.Mix(Bell(79.0, 0.6, 0.7), 0.56);
  return clip;
}

}  // namespace sfx
