/*
 * Checks the conversion from hue, saturation, brightness and alpha to RGB against a table of named
 * colours, each row running as its own test.
 */
#include "common/HSBColor.h"

#include <ostream>

#include <gtest/gtest.h>

namespace Plumwick {
namespace {

// Hue is in degrees from 0 to 360; the other three values normally run from 0 to 1.
struct Case {
  const char* name;
  HSBColor hsb;
  engine::Color rgb;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class HSBColorTest : public ::testing::TestWithParam<Case> {};

TEST_P(HSBColorTest, ConvertsBySixtyDegreeSectors) {
  const engine::Color c = GetParam().hsb.ToColor();
  EXPECT_NEAR(c.r, GetParam().rgb.r, 1e-4f);
  EXPECT_NEAR(c.g, GetParam().rgb.g, 1e-4f);
  EXPECT_NEAR(c.b, GetParam().rgb.b, 1e-4f);
  EXPECT_NEAR(c.a, GetParam().rgb.a, 1e-4f);
}

// PastelPink shows the arithmetic: brightness 1 and saturation 0.5 leave a lowest channel of 0.5,
// and hue 330 lies halfway from magenta to red, so blue is 0.5 + 0.5 * 0.5 = 0.75. Row names
// become test names, so they must be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Colours, HSBColorTest,
    ::testing::Values(Case{"Red", {0, 1, 1, 1}, {1, 0, 0, 1}}, Case{"Orange", {30, 1, 1, 1}, {1, 0.5f, 0, 1}},
                      Case{"Green", {120, 1, 1, 1}, {0, 1, 0, 1}}, Case{"Teal", {180, 1, 0.5f, 1}, {0, 0.5f, 0.5f, 1}},
                      Case{"Blue", {240, 1, 1, 0.5f}, {0, 0, 1, 0.5f}}, Case{"Magenta", {300, 1, 1, 1}, {1, 0, 1, 1}},
                      Case{"FullCircleIsRed", {360, 1, 1, 1}, {1, 0, 0, 1}},
                      Case{"NoSaturationIsGrey", {200, 0, 0.4f, 1}, {0.4f, 0.4f, 0.4f, 1}},
                      Case{"PastelPink", {330, 0.5f, 1, 1}, {1, 0.5f, 0.75f, 1}},
                      Case{"AboveTheCircleIsBlack", {361, 1, 1, 1}, {0, 0, 0, 1}},
                      Case{"ChannelsAreClamped", {0, 1, 2, 3}, {1, 0, 0, 1}}),
    [](const ::testing::TestParamInfo<Case>& c) { return c.param.name; });

}  // namespace
}  // namespace Plumwick
