/*
 * Turns a clamped linear progress into an eased one through a switch over plain float functions.
 * Most families are written once, as an ease-in curve, and Out and InOut mirror it to get the
 * other two shapes. Back and elastic have their own in-out functions because they use other
 * constants there, and bounce is built from its ease-out curve. The flash curves replay a simple
 * ease over several strokes. Nothing here keeps state.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

// With this value InBack dips to about -0.1 near t = 0.42 before it climbs to 1.
constexpr float kBackOvershoot = 1.70158f;
// Must stay odd: strokes with an even index rise, so the last one has to be even for the curve to
// arrive at 1 without a jump.
constexpr int kFlashStrokes = 3;

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// The three shapes of every family, from its ease-in curve.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Each half runs the ease-in at double speed and half height, the second one mirrored, so they
// meet at 0.5. With InQuad, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float InSine(float t) { return 1 - std::cos(t * Mathf::PI / 2); }
float InQuad(float t) { return Power(t, 2); }
float InCubic(float t) { return Power(t, 3); }
float InQuart(float t) { return Power(t, 4); }
float InQuint(float t) { return Power(t, 5); }
// At t = 0 the power is still 2^-10, about 0.001, so 0 is returned outright to start exactly
// there.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.f, 10 * (t - 1)); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float InBack(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

// InOut would halve the dip of InBack along with its height. The larger s, about 2.59, keeps the
// dip near -0.1 after the halving.
float InOutBack(float t) {
  const float s = kBackOvershoot * 1.525f;
  if (t < 0.5f) return (2 * t) * (2 * t) * ((s + 1) * 2 * t - s) / 2;
  const float u = 2 * t - 2;
  return (u * u * ((s + 1) * u + s) + 2) / 2;
}

float ElasticIn(float t, float period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  // A quarter period puts the sine at -1 when u = 0, so the curve arrives at exactly 1.
  const float shift = period / 4;
  const float u = t - 1;
  return -std::pow(2.f, 10 * u) * std::sin((u - shift) * 2 * Mathf::PI / period);
}
float InElastic(float t) { return ElasticIn(t, 0.3f); }
float InOutElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return t < 0.5f ? ElasticIn(2 * t, 0.45f) / 2 : 1 - ElasticIn(2 - 2 * t, 0.45f) / 2;
}

// Four parabolas of equal steepness, each shifted and raised so that neighbours meet at 1. At t =
// 1 / 2.75 the first gives 1 and the second 0.25 + 0.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

// Odd strokes run backwards. With Linear, t = 0.4 scales to 1.2: stroke 1, 0.2 of the way, so the
// result is 0.8.
float FlashStrokes(float (*stroke)(float), float t) {
  if (t >= 1) return 1;
  const float scaled = t * kFlashStrokes;
  const int index = static_cast<int>(scaled);
  const float progress = stroke(scaled - static_cast<float>(index));
  return index % 2 == 0 ? progress : 1 - progress;
}
float Linear(float t) { return t; }
float OutQuad(float t) { return Out(InQuad, t); }
float InOutQuad(float t) { return InOut(InQuad, t); }

}  // namespace

float EaseEvaluate(Ease ease, float t) {
  // The curves count on this range: past 1, InCirc would take the root of a negative number.
  t = Mathf::Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return Out(InSine, t);
    case Ease::InOutSine: return InOut(InSine, t);
    case Ease::InQuad: return InQuad(t);
    case Ease::OutQuad: return OutQuad(t);
    case Ease::InOutQuad: return InOutQuad(t);
    case Ease::InCubic: return InCubic(t);
    case Ease::OutCubic: return Out(InCubic, t);
    case Ease::InOutCubic: return InOut(InCubic, t);
    case Ease::InQuart: return InQuart(t);
    case Ease::OutQuart: return Out(InQuart, t);
    case Ease::InOutQuart: return InOut(InQuart, t);
    case Ease::InQuint: return InQuint(t);
    case Ease::OutQuint: return Out(InQuint, t);
    case Ease::InOutQuint: return InOut(InQuint, t);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return Out(InExpo, t);
    case Ease::InOutExpo: return InOut(InExpo, t);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return Out(InCirc, t);
    case Ease::InOutCirc: return InOut(InCirc, t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return Out(InElastic, t);
    case Ease::InOutElastic: return InOutElastic(t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return Out(InBack, t);
    case Ease::InOutBack: return InOutBack(t);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(InBounce, t);
    case Ease::Flash: return FlashStrokes(Linear, t);
    case Ease::InFlash: return FlashStrokes(InQuad, t);
    case Ease::OutFlash: return FlashStrokes(OutQuad, t);
    case Ease::InOutFlash: return FlashStrokes(InOutQuad, t);
  }
  // Reached only by a value that is no enumerator, which then plays as linear.
  return t;
}

}  // namespace engine
