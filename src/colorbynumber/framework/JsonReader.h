#pragma once
// Lenient access to a parsed save document: a missing member, or one of another type, reads
// as an empty text, false, an empty array or null, so a reader never throws on odd input. A
// member of another type (or a node that is not an object) is noted, and so is whatever its
// owner finds wrong (NoteMisshapen): misshapen() then tells that the file is not one this app
// wrote, to be kept aside.
#include <string>

#include <nlohmann/json.hpp>

namespace Plumwick {

class JsonReader {
 public:
  std::string Text(const nlohmann::json& node, const std::string& key);
  bool Bool(const nlohmann::json& node, const std::string& key);
  const nlohmann::json& Items(const nlohmann::json& node, const std::string& key);
  // An object member, or null.
  const nlohmann::json& Object(const nlohmann::json& node, const std::string& key);

  void NoteMisshapen() { misshapen_ = true; }
  bool misshapen() const { return misshapen_; }

 private:
  // The member when it has the type; null (noting a misshapen document) otherwise.
  const nlohmann::json* Typed(const nlohmann::json& node, const std::string& key, nlohmann::json::value_t type);

  bool misshapen_ = false;
};

}  // namespace Plumwick
