#pragma once
// Easing curves: the standard Penner set plus flashes. EaseEvaluate maps the linear progress
// t in [0, 1] (clamped) to the eased progress; every curve gives 0 at t = 0 and 1 at t = 1.
// Back overshoots by 1.70158, Elastic has amplitude 1 and period 0.3 (0.45 for InOut).
// A Flash curve runs 0 -> 1 -> 0 -> 1 in three equal strokes (linear, eased in, eased out,
// or eased in-out per stroke), a blink that still ends on the end value.
namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};

float EaseEvaluate(Ease ease, float t);

}  // namespace engine
