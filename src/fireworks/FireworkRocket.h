#pragma once
// The flight of one firework along the Line beside it on the same object.
//
// Launch (FireWorksSetting): a rocket runs along the line's points, two per step of `time`
// seconds, eating the line behind it; in the last one or two steps it bursts; when no point
// is left the line and the rocket go and the firework is paid (FireworksManager::PayFirework).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Plumwick {

class Line;

class FireworkRocket : public engine::Component {
 public:
  void FireWorksSetting(float time, engine::Color color);
  engine::Routine StarFireWorks(float time, engine::Color color);
  // Launched and not yet at its end.
  bool isFlying() const { return flying_; }

 private:
  void Burst(const Line& line, engine::Color color) const;
  bool flying_ = false;
};

}  // namespace Plumwick
