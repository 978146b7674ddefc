#pragma once
// A mono sound buffer at the fixed output rate, the unit every synthesis step works on.
#include <cstddef>
#include <vector>

namespace sfx {

inline constexpr int kSampleRate = 44100;

// Samples are nominally in [-1, 1]; nothing clips until the WAV writer.
class Clip {
 public:
  Clip() = default;
  explicit Clip(double seconds);

  double Seconds() const;
  std::size_t Size() const { return samples_.size(); }
  float& operator[](std::size_t i) { return samples_[i]; }
  float operator[](std::size_t i) const { return samples_[i]; }

  // Adds `other` starting at `atSeconds`, growing this clip when `other` runs past its end.
  void Mix(const Clip& other, double atSeconds, double gain = 1.0);
  // Adds `other` at `atSeconds`, folding what runs past the end back onto the start, so a
  // clip built only this way loops without a seam. The length never changes.
  void MixWrapped(const Clip& other, double atSeconds, double gain = 1.0);
  void Scale(double gain);

 private:
  std::vector<float> samples_;
};

std::size_t SecondsToSamples(double seconds);

}  // namespace sfx
