#include "CardTunes.h"

#include <cstdint>

#include "Instruments.h"

namespace sfx {
namespace {

// FNV-1a: a stable spread of the name over the tune choices.
std::uint32_t Hash(const std::string& text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

Clip CardTune(const std::string& cardName) {
  static constexpr double kScale[] = {67, 69, 72, 74, 76, 79, 81, 84};  // G major pentatonic, bright
  std::uint32_t h = Hash(cardName);
  const int notes = 3 + static_cast<int>(h & 1u);
  h >>= 1;
  const bool bell = (h & 1u) != 0;
  h >>= 1;
  Clip clip;
  int degree = static_cast<int>(h % 5);
  h /= 5;
  for (int i = 0; i < notes; ++i) {
    const double note = kScale[degree];
    const double at = 0.09 * i;
    const bool last = i == notes - 1;
    clip.Mix(bell ? Bell(note, last ? 0.35 : 0.2, 0.8) : Pluck(note, last ? 0.3 : 0.16), at);
    // Steps of -1..+2 along the scale: tunes that mostly climb, as a happy tune does.
    const int step = static_cast<int>(h % 4) - 1;
    h /= 4;
    degree = (degree + (step == 0 ? 1 : step) + 8) % 8;
  }
  return clip;
}

}  // namespace sfx
