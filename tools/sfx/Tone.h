#pragma once
// One pitched voice: oscillator, optional glide, vibrato and FM, shaped by an attack and
// an exponential decay.
#include "Clip.h"

namespace sfx {

enum class Wave { Sine, Triangle, Square, Saw };

struct Tone {
  Wave wave = Wave::Sine;
  double freq = 440.0;
  double freqEnd = 0.0;  // 0 keeps `freq`; otherwise an exponential glide to it over the tone
  double seconds = 0.2;
  double attack = 0.005;
  double decay = 0.1;  // time constant of the fall after the attack
  double vibratoHz = 0.0;
  double vibratoSemitones = 0.0;
  double fmRatio = 0.0;  // modulator / carrier frequency; 0 disables FM
  double fmIndex = 0.0;  // follows the envelope, so FM tones mellow as they fade (bells)
  double gain = 1.0;
};

Clip Render(const Tone& tone);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midiNote);

}  // namespace sfx
