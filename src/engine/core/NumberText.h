#pragma once
// Numbers typed by people: command-line options and app-script lines. The whole text must be
// one finite decimal number within the limits, so "nan", "inf", "1e999", "2x", "" and a step
// too small to make any progress are refused where they are read, never met later as a hang.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct NumberLimits {
  double min = 0, max = 0;
  bool whole = false;  // no fraction, no exponent: "3", not "3.0" or "3e0"
};

std::optional<double> ReadNumber(std::string_view text, NumberLimits limits);
// "a whole number from 0 to 255", "a number from 0.0001 to 1": for the error that refuses one.
std::string DescribeLimits(NumberLimits limits);

}  // namespace engine
