#pragma once
// The ";"-separated texts of the save documents ("4;0;17", "owl;fox").
#include <string>
#include <string_view>
#include <vector>

namespace Plumwick::TextList {

// Every part between separators; an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator = ';');

template <class Range, class Format>
std::string Join(const Range& items, Format format, char separator = ';') {
  std::string out;
  bool first = true;
  for (const auto& item : items) {
    if (!first) out += separator;
    first = false;
    out += format(item);
  }
  return out;
}

}  // namespace Plumwick::TextList
