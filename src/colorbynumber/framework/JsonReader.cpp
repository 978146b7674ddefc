/*
 * Typed does the lookup for the four readers, and each of them turns its null answer into a
 * default of its own. Text and Bool return copies, while Items and Object return references into
 * the caller's document or to a static fallback, so the document must outlive them.
 */
#include "colorbynumber/framework/JsonReader.h"

namespace Plumwick {
namespace {
const nlohmann::json& Null() {
  static const nlohmann::json null;
  return null;
}
}  // namespace

const nlohmann::json* JsonReader::Typed(const nlohmann::json& node, const std::string& key, nlohmann::json::value_t type) {
  if (!node.is_object()) {
    misshapen_ = true;
    return nullptr;
  }
  const auto it = node.find(key);
  // An absent key is normal and leaves misshapen_ alone.
  if (it == node.end()) return nullptr;
  // The match is exact: for {"a": null}, Text on "a" gives "" and notes the document as misshapen.
  if (it->type() != type) {
    misshapen_ = true;
    return nullptr;
  }
  return &*it;
}

std::string JsonReader::Text(const nlohmann::json& node, const std::string& key) {
  const auto* value = Typed(node, key, nlohmann::json::value_t::string);
  return value ? value->get<std::string>() : std::string();
}

bool JsonReader::Bool(const nlohmann::json& node, const std::string& key) {
  const auto* value = Typed(node, key, nlohmann::json::value_t::boolean);
  return value && value->get<bool>();
}

const nlohmann::json& JsonReader::Items(const nlohmann::json& node, const std::string& key) {
  static const nlohmann::json empty = nlohmann::json::array();
  const auto* value = Typed(node, key, nlohmann::json::value_t::array);
  return value ? *value : empty;
}

const nlohmann::json& JsonReader::Object(const nlohmann::json& node, const std::string& key) {
  const auto* value = Typed(node, key, nlohmann::json::value_t::object);
  // The fallback is null, not an empty object, so reading a member of it would set misshapen_;
  // test the result first.
  return value ? *value : Null();
}

}  // namespace Plumwick
