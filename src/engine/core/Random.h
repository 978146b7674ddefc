#pragma once
// Every random choice of the app draws from this one seeded generator (--seed).
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed) {
    State() = {seed, {}};
    Engine() = std::mt19937(seed);
  }
  // Each scene's choices start from a state of their own, made of the run's seed, the scene's
  // name and how often it was entered: what one scene draws never shifts another's, and a
  // scene entered again deals anew.
  static void BeginScene(const std::string& name) {
    auto& state = State();
    std::seed_seq seq{state.seed, static_cast<uint32_t>(std::hash<std::string>{}(name)), state.entries[name]++};
    Engine().seed(seq);
  }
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
  struct RunState {
    uint32_t seed = 12345u;
    std::map<std::string, uint32_t> entries;
  };
  static RunState& State() {
    static RunState state;
    return state;
  }
  static std::mt19937& Engine() {
    static std::mt19937 engine(12345u);
    return engine;
  }
};

}  // namespace engine
