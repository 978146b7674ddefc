/*
 * Cuts a text into views of the caller's characters without copying them, so the parts are valid
 * only while that text lives unchanged.
 */
#include "colorbynumber/framework/TextList.h"

namespace Plumwick::TextList {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace Plumwick::TextList
