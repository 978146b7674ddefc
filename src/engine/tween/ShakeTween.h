#pragma once
// A shake: the value leaves its start, swings through random offsets and ends exactly at its
// start value. The shake makes max(2, vibrato * duration) swings; each turns roughly back
// (180 degrees, give or take `randomness` degrees) from the one before, and with fadeOut
// their size falls linearly to nothing. Offsets lie in the xy plane, or on z alone (a
// rotation shake). The random path is drawn from engine::Random when the shake starts.
// Shakes ease linearly by default, so vibrato stays the number of swings per second.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

struct ShakeParams {
  float duration = 1;
  float strength = 1;
  int vibrato = 10;
  float randomness = 90;  // degrees, 0..180
  bool fadeOut = true;
};

enum class ShakeAxes { XY, Z };

class ShakeTween final : public Tween {
 public:
  ShakeTween(const Trackable* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
             const ShakeParams& params, ShakeAxes axes);

  int SwingCount() const { return swings_; }

 protected:
  void Begin() override;
  void Apply(float progress) override;

 private:
  Vec3 Offset(float degrees, float size) const;

  std::function<Vec3()> getter_;
  std::function<void(Vec3)> setter_;
  ShakeParams params_;
  ShakeAxes axes_;
  int swings_;
  Vec3 start_;
  std::vector<Vec3> path_;  // offsets from the start: 0, the swings, 0
};

}  // namespace engine
