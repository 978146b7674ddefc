/*
 * Turns a JSON tree into compact text and scrambles text with a key. Write walks the tree
 * recursively and appends to one shared string, sending keys and string values through
 * AppendEscaped. Both jobs read text through Utf16, so malformed bytes are replaced the same way
 * in each.
 */
#include "colorbynumber/framework/Utilities.h"

#include <cstdio>

#include "colorbynumber/framework/Utf16.h"

namespace Plumwick {
namespace {
void AppendEscaped(std::string& out, std::string_view text) {
  out += '"';
  for (size_t i = 0; i < text.size();) {
    const char32_t cp = Utf16::NextCodePoint(text, i);
    switch (cp) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (cp < 0x20 || (cp >= 0xD800 && cp < 0xE000)) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(cp < 0x20 ? cp : 0xFFFD));
          out += escaped;
        } else {
          Utf16::AppendCodePoint(out, cp);
        }
    }
  }
  out += '"';
}

void Write(std::string& out, const nlohmann::ordered_json& value) {
  if (value.is_object()) {
    out += '{';
    bool first = true;
    // An ordered_json yields its members in insertion order, which fixes the order in the text.
    for (const auto& [key, item] : value.items()) {
      if (!first) out += ',';
      first = false;
      AppendEscaped(out, key);
      out += ':';
      Write(out, item);
    }
    out += '}';
  } else if (value.is_array()) {
    out += '[';
    for (size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ',';
      Write(out, value[i]);
    }
    out += ']';
  } else if (value.is_string()) {
    // Borrows the stored string instead of copying it; get_ref needs the is_string test above.
    AppendEscaped(out, value.get_ref<const std::string&>());
  } else {
    out += value.dump();  // numbers, true, false, null
  }
}
}  // namespace

std::string Utilities::ConvertToJsonString(const nlohmann::ordered_json& value) {
  std::string out;
  Write(out, value);
  return out;
}

std::string Utilities::EncryptDecrypt(std::string_view text, int32_t key) {
  std::u16string units = Utf16::FromUtf8(text);
  // A negative key works too: -1 gives the mask 0xFFFF.
  const auto mask = static_cast<char16_t>(key & 0xFFFF);
  // With key 3, A (0x41) becomes B (0x42), and a second pass turns it back into A.
  for (char16_t& unit : units) unit = static_cast<char16_t>(unit ^ mask);
  return Utf16::ToUtf8(units);
}

}  // namespace Plumwick
