/*
 * Parses text into a finite, range-checked double and words the same limits for the message that
 * refuses it.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {
namespace {

std::string Shortest(double value) {
  std::ostringstream out;
  out.precision(15);
  out << value;
  return out.str();
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text, NumberLimits limits) {
  if (text.empty()) return std::nullopt;
  // A lone "-" passes this scan and is refused by from_chars below.
  if (limits.whole && text.find_first_not_of("0123456789", text.front() == '-' ? 1 : 0) != std::string_view::npos)
    return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // from_chars accepts "nan" and "inf", and NaN would slip past both range comparisons, so
  // finiteness is tested first.
  if (!std::isfinite(value) || value < limits.min || value > limits.max) return std::nullopt;
  return value;
}

std::string DescribeLimits(NumberLimits limits) {
  return std::string(limits.whole ? "a whole number" : "a number") + " from " + Shortest(limits.min) + " to " +
         Shortest(limits.max);
}

}  // namespace engine
