#pragma once
// A colour gradient over 0..1: colour keys and alpha keys, each sorted by time, blended
// linearly between keys (in Fixed mode, the first key at or after the time). Without keys it is
// opaque white.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct GradientColorKey {
  Color color;
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

class Gradient {
 public:
  enum class Mode { Blend, Fixed };

  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
  }
  // Keys are sorted by time here, so callers may give them in any order.
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  Color Evaluate(float time) const;

  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  Mode mode = Mode::Blend;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
