/*
 * Measures a clip's peak and its loudest short stretch in decibels, and scales the clip to a
 * target level. Normalise takes both measurements first, then applies a single gain that respects
 * both limits. Silence measures as minus infinity, which Normalise uses as the sign to leave the
 * clip alone.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sfx {
namespace {

double ToDb(double linear) {
  return linear > 0.0 ? 20.0 * std::log10(linear) : -std::numeric_limits<double>::infinity();
}

}  // namespace

double PeakDb(const Clip& clip) {
  double peak = 0.0;
  for (std::size_t i = 0; i < clip.Size(); ++i) {
    peak = std::max(peak, static_cast<double>(std::abs(clip[i])));
  }
  return ToDb(peak);
}

double LoudestWindowRmsDb(const Clip& clip) {
  // A clip shorter than 50 ms is measured as one window over its whole length; the window is 0
  // only for an empty clip.
  const std::size_t window = std::min(clip.Size(), SecondsToSamples(0.05));
  if (window == 0) {
    return ToDb(0.0);
  }
  double sum = 0.0;
  for (std::size_t i = 0; i < window; ++i) {
    sum += static_cast<double>(clip[i]) * clip[i];
  }
  double best = sum;
  for (std::size_t i = window; i < clip.Size(); ++i) {
    // The window slides by adding the square that enters and subtracting the one that leaves, so
    // the cost does not grow with the window size.
    sum += static_cast<double>(clip[i]) * clip[i];
    sum -= static_cast<double>(clip[i - window]) * clip[i - window];
    best = std::max(best, sum);
  }
  return ToDb(std::sqrt(std::max(best, 0.0) / static_cast<double>(window)));
}

void Normalise(Clip& clip, double rmsDb, double peakDb) {
  const double rms = LoudestWindowRmsDb(clip);
  const double peak = PeakDb(clip);
  if (!std::isfinite(rms) || !std::isfinite(peak)) {
    return;
  }
  // The smaller gain wins. With an RMS of -20 and a peak of -6 against targets of -12 and -3, the
  // gains are 8 and 3 dB, so the clip is scaled by 3 dB, about 1.41.
  const double gainDb = std::min(rmsDb - rms, peakDb - peak);
  clip.Scale(std::pow(10.0, gainDb / 20.0));
}

}  // namespace sfx
