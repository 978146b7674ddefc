/*
 * Filters sound one sample at a time: Tune turns the cutoff and q into five coefficients, and
 * Process applies them to the current sample and the last two inputs and outputs.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfx {

Biquad::Biquad(FilterKind kind, double cutoff, double q) : kind_(kind), q_(q) { Tune(cutoff); }

void Biquad::Tune(double cutoff) {
  // The upper limit, 19845 Hz, stays below half the sample rate, where the formulas stop working.
  const double f = std::clamp(cutoff, 10.0, 0.45 * kSampleRate);
  const double w = 2.0 * std::numbers::pi * f / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q_);
  const double c = std::cos(w);
  const double a0 = 1.0 + alpha;
  switch (kind_) {
    case FilterKind::LowPass:
      b0_ = (1.0 - c) / 2.0;
      b1_ = 1.0 - c;
      b2_ = b0_;
      break;
    case FilterKind::BandPass:
      b0_ = alpha;
      b1_ = 0.0;
      b2_ = -alpha;
      break;
    case FilterKind::HighPass:
      b0_ = (1.0 + c) / 2.0;
      b1_ = -(1.0 + c);
      b2_ = b0_;
      break;
  }
  // Dividing by a0 lets Process leave out the factor on y.
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2.0 * c / a0;
  a2_ = (1.0 - alpha) / a0;
}

double Biquad::Process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

// Works in place from a silent start; the length stays, so ringing past the end is cut.
void Filter(Clip& clip, FilterKind kind, double cutoff, double q) {
  Biquad filter(kind, cutoff, q);
  for (std::size_t i = 0; i < clip.Size(); ++i) {
    clip[i] = static_cast<float>(filter.Process(clip[i]));
  }
}

}  // namespace sfx
