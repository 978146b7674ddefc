/*
 * Plays a shake as a chain of straight legs between random offsets. Begin reads the start value
 * and draws the offsets, and Apply finds the leg for the progress and adds the interpolated offset
 * to the start. The path is drawn once, so a looped shake repeats the same swings.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

// The swing count is cut to a whole number: vibrato 10 over 0.5 s gives 5, and over 0.25 s gives
// 2.
ShakeTween::ShakeTween(const Trackable* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                       const ShakeParams& params, ShakeAxes axes)
    : Tween(target, params.duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      params_(params),
      axes_(axes),
      swings_(std::max(2, static_cast<int>(static_cast<float>(params.vibrato) * params.duration))) {
  path_.reserve(static_cast<size_t>(swings_) + 2);  // at creation, so starting allocates nothing
  SetEase(Ease::Linear);
}

Vec3 ShakeTween::Offset(float degrees, float size) const {
  const float radians = degrees * Mathf::Deg2Rad;
  if (axes_ == ShakeAxes::Z) return {0, 0, std::cos(radians) * size};
  return {std::cos(radians) * size, std::sin(radians) * size, 0};
}

void ShakeTween::Begin() {
  start_ = getter_();
  const float randomness = std::clamp(params_.randomness, 0.f, 180.f);
  float angle = Random::Range(0.f, 360.f);
  path_.clear();
  path_.push_back({});
  for (int i = 0; i < swings_; ++i) {
    // Five fading swings have sizes 1, 0.8, 0.6, 0.4 and 0.2 times the strength; the closing zero
    // offset finishes the fall.
    const float fade = params_.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings_) : 1;
    path_.push_back(Offset(angle, params_.strength * fade));
    angle += 180 + Random::Range(-randomness, randomness);
  }
  path_.push_back({});
}

void ShakeTween::Apply(float progress) {
  const int legs = static_cast<int>(path_.size()) - 1;
  // Also catches eases that overshoot, since there is no leg beyond either end.
  if (progress >= 1 || progress <= 0 || legs < 1) {
    setter_(start_);
    return;
  }
  const float along = progress * static_cast<float>(legs);
  // A progress just under 1 may round up to the full leg count, which would read past the last
  // offset.
  const int leg = std::min(legs - 1, static_cast<int>(along));
  const float t = along - static_cast<float>(leg);
  setter_(start_ + Vec3::Lerp(path_[leg], path_[leg + 1], t));
}

}  // namespace engine
