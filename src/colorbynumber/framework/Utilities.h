#pragma once
// The save files' text: the compact JSON writer and the scrambling.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Plumwick {

class Utilities {
 public:
  // Objects keep their key order; no white space anywhere. In texts (keys and values) a
  // double quote, a backslash and control characters are escaped, and bytes that are not
  // UTF-8 become U+FFFD, so any text reads back as itself (or as the replacement character).
  static std::string ConvertToJsonString(const nlohmann::ordered_json& value);

  // XORs every UTF-16 code unit of the text with the low 16 bits of key; its own inverse.
  // Code units that land in the surrogate range are kept as three-byte sequences, so the
  // round trip is exact for any text.
  static std::string EncryptDecrypt(std::string_view text, int32_t key);
};

}  // namespace Plumwick
