// Easing curves at known points, and the ends every curve must hit.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// Sends rows of curve, input and expected output through EaseEvaluate, one test to a row, then
// sweeps the whole Ease enum for what must hold whatever the curve. Both the sweep and the name
// table count on the enum running without gaps from Linear to InOutFlash. A curve added after
// InOutFlash therefore needs a new upper bound in the loop and in the assertion, besides its name.
struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

class EaseAtKnownPoints : public ::testing::TestWithParam<EasePoint> {};

// "OutBounceAt500": the curve and t in thousandths.
std::string EasePointName(const ::testing::TestParamInfo<EasePoint>& info) {
  // Indexed by the enum value, so the order must be that of Ease.
  static const char* const names[] = {
      "Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
      "InCubic",   "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
      "OutQuint",  "InOutQuint", "InExpo",    "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
      "InOutCirc", "InElastic", "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
      "InBounce",  "OutBounce", "InOutBounce", "Flash",       "InFlash",   "OutFlash",   "InOutFlash"};
  // Catches a missing or surplus name, but not two that are swapped.
  static_assert(std::size(names) == static_cast<size_t>(Ease::InOutFlash) + 1, "a name for every curve");
  // Thousandths keep the dot out of the test name: 1/6 becomes 167. Two rows of one curve need
  // inputs that still differ after this rounding.
  return std::string(names[static_cast<int>(info.param.ease)]) + "At" +
         std::to_string(std::lround(info.param.t * 1000));
}

TEST_P(EaseAtKnownPoints, MatchesTheCurve) {
  const EasePoint& p = GetParam();
  EXPECT_NEAR(EaseEvaluate(p.ease, p.t), p.expected, 1e-5f) << "ease " << static_cast<int>(p.ease) << " at " << p.t;
}

// Out curves mirror In curves as 1 - In(1 - t), and InOut squeezes both into half the range. For
// OutBounce at 0.5 that leaves 1 - 0.765625 = 0.234375 for InBounce, and half of it, 0.1171875,
// for InOutBounce at 0.25. InOutQuad at 0.75 is 1 - 2 * 0.25^2 = 0.875.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseAtKnownPoints,
    ::testing::Values(
        EasePoint{Ease::Linear, 0.3f, 0.3f},
        EasePoint{Ease::InSine, 0.5f, 1 - std::cos(3.14159265f / 4)},
        EasePoint{Ease::OutSine, 0.5f, std::sin(3.14159265f / 4)},
        EasePoint{Ease::InOutSine, 0.25f, (1 - std::cos(3.14159265f / 4)) / 2},
        EasePoint{Ease::InQuad, 0.5f, 0.25f},
        EasePoint{Ease::OutQuad, 0.5f, 0.75f},
        EasePoint{Ease::InOutQuad, 0.25f, 0.125f},
        EasePoint{Ease::InOutQuad, 0.75f, 0.875f},
        EasePoint{Ease::InCubic, 0.5f, 0.125f},
        EasePoint{Ease::OutCubic, 0.5f, 0.875f},
        EasePoint{Ease::InOutCubic, 0.25f, 0.0625f},
        EasePoint{Ease::InQuart, 0.5f, 0.0625f},
        EasePoint{Ease::OutQuart, 0.5f, 0.9375f},
        EasePoint{Ease::InQuint, 0.5f, 0.03125f},
        EasePoint{Ease::OutQuint, 0.5f, 0.96875f},
        EasePoint{Ease::InExpo, 0.5f, 0.03125f},
        EasePoint{Ease::OutExpo, 0.5f, 0.96875f},
        EasePoint{Ease::InOutExpo, 0.5f, 0.5f},
        EasePoint{Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        EasePoint{Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        // t^2 ((s + 1) t - s) with s = 1.70158: dips below 0 before it rises.
        EasePoint{Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        EasePoint{Ease::OutBack, 0.5f, 1 - 0.25f * (2.70158f * 0.5f - 1.70158f)},
        EasePoint{Ease::InOutBack, 0.5f, 0.5f},
        EasePoint{Ease::OutBounce, 0.5f, 0.765625f},
        EasePoint{Ease::OutBounce, 1 / 2.75f, 1.f},
        EasePoint{Ease::InBounce, 0.5f, 0.234375f},
        EasePoint{Ease::InOutBounce, 0.25f, 0.1171875f},
        // 2^(10 (t - 1)) sin((t - 1 - p/4) 2 pi / p), p = 0.3, at t = 0.5
        EasePoint{Ease::InElastic, 0.5f, -std::pow(2.f, -5.f) * std::sin((-0.5f - 0.075f) * 2 * 3.14159265f / 0.3f)},
        EasePoint{Ease::InOutElastic, 0.5f, 0.5f},
        // Flash: three strokes up, down, up.
        EasePoint{Ease::Flash, 1.f / 6, 0.5f},
        EasePoint{Ease::Flash, 1.f / 3, 1.f},
        EasePoint{Ease::Flash, 0.5f, 0.5f},
        EasePoint{Ease::Flash, 2.f / 3, 0.f},
        EasePoint{Ease::InFlash, 1.f / 6, 0.25f},
        EasePoint{Ease::OutFlash, 1.f / 6, 0.75f},
        EasePoint{Ease::InOutFlash, 1.f / 12, 0.125f}),
    EasePointName);

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutFlash); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_NEAR(EaseEvaluate(ease, 0), 0, 1e-6f) << "ease " << e;
    EXPECT_NEAR(EaseEvaluate(ease, 1), 1, 1e-6f) << "ease " << e;
    // Compared exactly, as an input clamped to 0 must take the same path as 0 itself.
    EXPECT_EQ(EaseEvaluate(ease, -2), EaseEvaluate(ease, 0)) << "ease " << e;
    EXPECT_EQ(EaseEvaluate(ease, 3), EaseEvaluate(ease, 1)) << "ease " << e;
  }
}

TEST(Ease, BackAndElasticOvershootTheEnds) {
  // Only the input is clamped, not the result. At 0.3 InBack gives 0.09 * (2.70158 * 0.3 -
  // 1.70158), about -0.08, and OutBack at 0.7 mirrors it to about 1.08.
  EXPECT_LT(EaseEvaluate(Ease::InBack, 0.3f), 0);
  EXPECT_GT(EaseEvaluate(Ease::OutBack, 0.7f), 1);
  // Here the curve is at 1 + 0.5 * sin(30 degrees) = 1.25.
  EXPECT_GT(EaseEvaluate(Ease::OutElastic, 0.1f), 1);
}

}  // namespace
