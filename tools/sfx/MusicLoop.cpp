/*
 * Composes a fixed-length loop by adding pad, bass, melody and shaker to one shared clip.
 * Positions are counted in beats from the start and turned into seconds with kBeat. Pad and bass
 * read the same chord table, which repeats every four bars. Each voice is added with MixWrapped,
 * so a note that outlasts the loop continues at its beginning.
 */
#include "MusicLoop.h"

#include <array>

#include "Biquad.h"
#include "Instruments.h"
#include "NoiseBurst.h"
#include "Tone.h"

namespace sfx {
namespace {

// Seconds per beat; 8 bars of 4 beats give 16 s.
constexpr double kBeat = 0.5;
constexpr int kBars = 8;
constexpr int kBeatsPerBar = 4;

struct Note {
  double beat;
  double midi;
};

// I - vi - IV - V, twice, as triads around middle C.
constexpr std::array<std::array<double, 3>, 4> kChords = {{
    {60.0, 64.0, 67.0},
    {57.0, 60.0, 64.0},
    {53.0, 57.0, 60.0},
    {55.0, 59.0, 62.0},
}};

// Beats count from the start of the loop, so bar n begins at 4 * (n - 1). The last note, at beat
// 31, starts at 15.5 s and rings for 0.9 s, so its final 0.4 s wraps round to the start.
constexpr Note kMelody[] = {
    {0, 76},  {1, 79},  {2, 81},  {2.5, 79}, {3, 76},              // bar 1
    {4, 72},  {5, 74},  {6, 76},                                  // bar 2
    {8, 81},  {9, 79},  {10, 77}, {10.5, 76}, {11, 74},           // bar 3
    {12, 74}, {13, 76}, {13.5, 74}, {14, 71},                     // bar 4
    {16, 76}, {17, 79}, {18, 84}, {19.5, 83},                     // bar 5
    {20, 81}, {21, 79}, {22, 76},                                 // bar 6
    {24, 77}, {25, 81}, {26, 79}, {26.5, 77}, {27, 76},           // bar 7
    {28, 74}, {29.5, 76}, {30, 74}, {31, 67},                     // bar 8
};

void AddPad(Clip& song) {
  for (int bar = 0; bar < kBars; ++bar) {
    for (double midi : kChords[bar % kChords.size()]) {
      // A voice lasts 2.4 s but a bar only 2 s, so each chord fades out under the 0.3 s attack of
      // the next and the pad has no gaps.
      Clip voice = Render(Tone{.wave = Wave::Triangle, .freq = NoteHz(midi), .seconds = 2.4,
                               .attack = 0.3, .decay = 1.6, .vibratoHz = 4.5,
                               .vibratoSemitones = 0.05, .gain = 0.12});
      Filter(voice, FilterKind::LowPass, 1400.0);
      song.MixWrapped(voice, bar * kBeatsPerBar * kBeat);
    }
  }
}

void AddBass(Clip& song) {
  for (int bar = 0; bar < kBars; ++bar) {
    // The bass takes the first entry of the chord, so the root must stay first in each kChords
    // row. Subtracting 12 drops it an octave: 60 becomes 48.
    const double root = kChords[bar % kChords.size()][0] - 12.0;
    for (int beat : {0, 2}) {
      song.MixWrapped(Pluck(root, 0.9, 0.45), (bar * kBeatsPerBar + beat) * kBeat);
    }
  }
}

void AddMelody(Clip& song) {
  for (const Note& note : kMelody) {
    song.MixWrapped(Bell(note.midi, 0.9, 0.32), note.beat * kBeat);
  }
}

void AddShaker(Clip& song) {
  for (int beat = 0; beat < kBars * kBeatsPerBar; ++beat) {
    // Seeding by beat gives each tick its own noise, yet the same on every run. The half beat
    // added below puts ticks between beats, the first at 0.25 s.
    const Clip tick = Render(NoiseBurst{.seconds = 0.05, .attack = 0.004, .decay = 0.012,
                                        .filter = FilterKind::HighPass, .cutoff = 6500.0,
                                        .gain = 0.08, .seed = 300u + static_cast<unsigned>(beat)});
    song.MixWrapped(tick, (beat + 0.5) * kBeat);
  }
}

}  // namespace

Clip MusicLoop() {
  Clip song(kBars * kBeatsPerBar * kBeat);
  AddPad(song);
  AddBass(song);
  AddMelody(song);
  AddShaker(song);
  return song;
}

}  // namespace sfx
