/*
 * Synthesises one pitched voice sample by sample. For each sample Render asks Envelope for the
 * level and FrequencyAt for the current pitch, then has Oscillate read the waveform at the running
 * phase. Phase is counted in cycles and kept in [0, 1), and step is the part of a cycle covered by
 * one sample. PolyBlep and Oscillate depend on both conventions.
 */
#include "Tone.h"

#include <cmath>
#include <numbers>

namespace sfx {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kEdgeFadeSeconds = 0.006;

// Band-limiting correction at a waveform step (polyBLEP); keeps square and saw from buzzing.
double PolyBlep(double phase, double step) {
  // Only samples within one step of the wrap are corrected. At phase 0 the result is -1, which
  // pulls a square's jump from -1 to 1 to its midpoint, 0.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Oscillate(Wave wave, double phase, double step) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      // Runs from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then back down.
      return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Wave::Square: {
      double v = phase < 0.5 ? 1.0 : -1.0;
      v += PolyBlep(phase, step);
      // The square also drops at phase 0.5. Shifting by half a cycle moves that edge to the wrap,
      // where PolyBlep can see it, and the sign is reversed because the edge falls.
      v -= PolyBlep(std::fmod(phase + 0.5, 1.0), step);
      return v;
    }
    case Wave::Saw:
      return 2.0 * phase - 1.0 - PolyBlep(phase, step);
  }
  return 0.0;
}

double Envelope(const Tone& tone, double t) {
  // An attack of 0 skips the ramp and starts at full level, so the division by it is never
  // reached.
  double env = t < tone.attack ? t / tone.attack : std::exp(-(t - tone.attack) / tone.decay);
  const double toEnd = tone.seconds - t;
  if (toEnd < kEdgeFadeSeconds) {
    env *= std::max(0.0, toEnd / kEdgeFadeSeconds);
  }
  return env;
}

double FrequencyAt(const Tone& tone, double t) {
  double f = tone.freq;
  if (tone.freqEnd > 0.0) {
    f *= std::pow(tone.freqEnd / tone.freq, t / tone.seconds);
  }
  if (tone.vibratoHz > 0.0) {
    // The vibrato swings in semitones, so it is equally wide at any pitch and rides on top of the
    // glide.
    f *= std::pow(2.0, tone.vibratoSemitones * std::sin(kTwoPi * tone.vibratoHz * t) / 12.0);
  }
  return f;
}

}  // namespace

double NoteHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

Clip Render(const Tone& tone) {
  Clip clip(tone.seconds);
  double phase = 0.0;
  double modPhase = 0.0;
  for (std::size_t i = 0; i < clip.Size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double env = Envelope(tone, t);
    const double f = FrequencyAt(tone, t);
    const double step = f / kSampleRate;
    double p = phase;
    if (tone.fmRatio > 0.0) {
      // Modulation shifts only the reading position p, not the accumulated phase, so the base
      // pitch does not drift. Subtracting the floor also brings negative values back into [0, 1),
      // which fmod would not do.
      p += tone.fmIndex * env * std::sin(kTwoPi * modPhase) / kTwoPi;
      p -= std::floor(p);
      modPhase = std::fmod(modPhase + step * tone.fmRatio, 1.0);
    }
    clip[i] = static_cast<float>(tone.gain * env * Oscillate(tone.wave, p, step));
    // Adding up steps keeps the waveform continuous while the frequency changes; computing the
    // phase as f * t would make it jump.
    phase = std::fmod(phase + step, 1.0);
  }
  return clip;
}

}  // namespace sfx
