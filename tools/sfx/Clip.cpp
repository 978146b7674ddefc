/*
 * Holds the sample arithmetic of a clip: times in seconds become sample indices, and mixing adds
 * onto what is already there.
 */
#include "Clip.h"

#include <cmath>

namespace sfx {

std::size_t SecondsToSamples(double seconds) {
  // Negative times count as 0, so a sound placed before the start begins at the start.
  return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

Clip::Clip(double seconds) : samples_(SecondsToSamples(seconds), 0.0f) {}

double Clip::Seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }

void Clip::Mix(const Clip& other, double atSeconds, double gain) {
  const std::size_t start = SecondsToSamples(atSeconds);
  if (samples_.size() < start + other.Size()) {
    samples_.resize(start + other.Size(), 0.0f);
  }
  for (std::size_t i = 0; i < other.Size(); ++i) {
    samples_[start + i] += static_cast<float>(other[i] * gain);
  }
}

void Clip::MixWrapped(const Clip& other, double atSeconds, double gain) {
  // The modulo below would divide by zero.
  if (samples_.empty()) {
    return;
  }
  const std::size_t start = SecondsToSamples(atSeconds);
  for (std::size_t i = 0; i < other.Size(); ++i) {
    // With 10 samples and start 8, four samples land on 8, 9, 0 and 1.
    samples_[(start + i) % samples_.size()] += static_cast<float>(other[i] * gain);
  }
}

void Clip::Scale(double gain) {
  for (float& s : samples_) {
    s = static_cast<float>(s * gain);
  }
}

}  // namespace sfx
