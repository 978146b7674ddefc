#pragma once
// Lenient access to a parsed save document: a missing member, or one of another type, reads
// as an empty text, false or an empty array, so a reader never throws on odd input.
#include <string>

#include <nlohmann/json.hpp>

namespace Plumwick::JsonReader {

std::string Text(const nlohmann::json& node, const std::string& key);
bool Bool(const nlohmann::json& node, const std::string& key);
const nlohmann::json& Items(const nlohmann::json& node, const std::string& key);
const nlohmann::json& Member(const nlohmann::json& node, const std::string& key);

}  // namespace Plumwick::JsonReader
