#pragma once
// Every random choice of the app draws from this one seeded generator (--seed).
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed) { Engine() = std::mt19937(seed); }
  // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
  static int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
  }
  // Float in [min, max].
  static float Range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>(0.f, 1.f)(Engine());
  }
  static float value() { return Range(0.f, 1.f); }
  static std::mt19937& Engine() {
    static std::mt19937 engine(12345u);
    return engine;
  }
};

}  // namespace engine
