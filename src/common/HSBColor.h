#pragma once
// A colour given as hue in degrees (0..360), saturation, brightness and alpha. ToColor uses
// the hue/saturation/value rule in 60 degree sectors with every channel clamped to 0..1: a
// saturation of 0 gives the grey of the brightness, and a hue above 360 lies in no sector
// and gives black.
#include "engine/core/Math.h"

namespace Plumwick {

struct HSBColor {
  float h = 0;  // degrees
  float s = 0;
  float b = 0;
  float a = 1;

  engine::Color ToColor() const;
  static engine::Color ToColor(HSBColor hsb) { return hsb.ToColor(); }
};

}  // namespace Plumwick
