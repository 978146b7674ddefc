#pragma once
// Second-order filter (RBJ cookbook forms) whose cutoff may change per sample for sweeps.
#include "Clip.h"

namespace sfx {

enum class FilterKind { LowPass, BandPass, HighPass };

class Biquad {
 public:
  Biquad(FilterKind kind, double cutoff, double q);
  // Recomputes the coefficients; the filter's memory is kept so a sweep stays smooth.
  void Tune(double cutoff);
  double Process(double x);

 private:
  FilterKind kind_;
  double q_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Runs a whole clip through one fixed filter.
void Filter(Clip& clip, FilterKind kind, double cutoff, double q = 0.707);

}  // namespace sfx
