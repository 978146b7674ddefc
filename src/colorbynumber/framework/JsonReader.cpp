/*
 * Each look-up goes through Member, which yields a shared static null instead of failing; Text,
 * Bool and Items then test the type of what came back.
 */
#include "colorbynumber/framework/JsonReader.h"

namespace Plumwick::JsonReader {
namespace {
const nlohmann::json& Null() {
  static const nlohmann::json null;
  return null;
}
}  // namespace

const nlohmann::json& Member(const nlohmann::json& node, const std::string& key) {
  if (!node.is_object()) return Null();
  auto it = node.find(key);
  return it == node.end() ? Null() : *it;
}

std::string Text(const nlohmann::json& node, const std::string& key) {
  const auto& value = Member(node, key);
  return value.is_string() ? value.get<std::string>() : std::string();
}

bool Bool(const nlohmann::json& node, const std::string& key) {
  const auto& value = Member(node, key);
  return value.is_boolean() && value.get<bool>();
}

// The reference points into node or to the static empty array, so a node passed as a temporary
// leaves it dangling.
const nlohmann::json& Items(const nlohmann::json& node, const std::string& key) {
  static const nlohmann::json empty = nlohmann::json::array();
  const auto& value = Member(node, key);
  return value.is_array() ? value : empty;
}

}  // namespace Plumwick::JsonReader
