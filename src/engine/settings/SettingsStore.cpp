/*
 * Keeps typed values in a sorted map and moves them to and from a JSON file. Construction with a
 * path loads the file: text is parsed into a fresh map that replaces the store's values only when
 * every entry is valid, otherwise the file is moved aside. Changes touch memory and set the dirty
 * flag, which lets Save skip needless writes and is cleared only after a successful one. Reading
 * and writing entries must stay in step, since a form the reader does not accept makes the whole
 * file unreadable.
 */
#include "engine/settings/SettingsStore.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using nlohmann::json;

std::optional<int> ReadInt(const json& v) {
  if (!v.is_number_integer()) return std::nullopt;
  // The parser holds non-negative integers as unsigned. Comparing at 64 bits before narrowing
  // rejects 3000000000 rather than letting it wrap to a negative int.
  if (v.is_number_unsigned()) {
    const auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(u);
  }
  const auto i = v.get<int64_t>();
  if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(i);
}

// Accepts the three texts FloatText writes for non-finite values, since JSON has no number for
// them.
std::optional<float> ReadFloat(const json& v) {
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    if (s == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (s == "inf") return std::numeric_limits<float>::infinity();
    if (s == "-inf") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
  }
  // Integers must pass too: 1.0f is written as "1", which parses back as an integer.
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  // Only floats are ever written; anything beyond their range is not our file.
  if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

std::optional<SettingsStore::Value> ReadEntry(const json& entry) {
  // Exactly two members, "t" and "v"; an extra one makes the entry invalid.
  if (!entry.is_object() || entry.size() != 2 || !entry.contains("t") || !entry.contains("v")) return std::nullopt;
  const json& type = entry["t"];
  const json& v = entry["v"];
  if (!type.is_string()) return std::nullopt;
  const auto& t = type.get_ref<const std::string&>();
  // A known type whose value does not fit falls through to the nullopt at the end.
  if (t == "i") {
    if (auto i = ReadInt(v)) return SettingsStore::Value(*i);
  } else if (t == "f") {
    if (auto f = ReadFloat(v)) return SettingsStore::Value(*f);
  } else if (t == "s" && v.is_string()) {
    return SettingsStore::Value(v.get<std::string>());
  }
  return std::nullopt;
}

// Returns a JSON token: non-finite values carry their own quotes, finite ones are bare numbers
// such as 0.5.
std::string FloatText(float f) {
  if (std::isnan(f)) return "\"nan\"";
  if (std::isinf(f)) return f > 0 ? "\"inf\"" : "\"-inf\"";
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, f);  // shortest exact text
  return std::string(buffer, result.ptr);
}

std::string EntryText(const SettingsStore::Value& value) {
  if (const int* i = std::get_if<int>(&value)) return R"({"t":"i","v":)" + std::to_string(*i) + "}";
  if (const float* f = std::get_if<float>(&value)) return R"({"t":"f","v":)" + FloatText(*f) + "}";
  // Text that is not valid UTF-8 cannot be stored as JSON; its bad bytes become U+FFFD.
  return R"({"t":"s","v":)" +
         json(std::get<std::string>(value)).dump(-1, ' ', false, json::error_handler_t::replace) + "}";
}

}  // namespace

SettingsStore::SettingsStore(std::string filePath) : path_(std::move(filePath)) { Load(); }

// A missing file leaves an empty store that can still save. A failed read and a failed parse both
// end in the move aside, and values_ is untouched in either case.
void SettingsStore::Load() {
  if (!Files::Exists(path_)) return;
  if (auto text = Files::ReadAllText(path_)) {
    if (auto parsed = Parse(*text)) {
      values_ = std::move(*parsed);
      return;
    }
  }
  const std::string name = std::filesystem::path(path_).filename().string();
  if (const auto aside = Files::MoveAside(path_, ".corrupt")) {
    Log::Warn("Settings file was unreadable; kept aside as " + std::filesystem::path(*aside).filename().string());
  } else {
    // The unreadable file is still at path_, so saving is blocked to keep it from being
    // overwritten.
    canSave_ = false;
    Log::Error("Settings file was unreadable and could not be kept aside; changes to " + name +
               " will not be saved");
  }
}

const SettingsStore::Value* SettingsStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void SettingsStore::Set(const std::string& key, Value value) {
  auto it = values_.find(key);
  // Writing an equal value does not dirty the store. The type counts as well: int 1 replaces float
  // 1. NaN differs from itself, so setting it again marks a change.
  if (it != values_.end() && it->second == value) return;
  values_.insert_or_assign(key, std::move(value));
  dirty_ = true;
}

void SettingsStore::Delete(std::string_view key) {
  // The map's std::less<> comparator allows lookup by string_view without building a string.
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void SettingsStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

bool SettingsStore::Save() {
  // A memory-only store reports success, and its dirty flag stays set because nothing was written.
  if (path_.empty() || !dirty_) return true;
  if (!canSave_) return false;
  std::string error;
  const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  // A bare file name has an empty parent path and needs no folder.
  if (!folder.empty() && !Files::CreateDirectory(folder.string())) {
    error = "cannot create the folder " + folder.string();
  } else if (Files::WriteAllText(path_, Serialize(values_), &error)) {
    // Cleared only once the write succeeded, so a failed save can be tried again.
    dirty_ = false;
    return true;
  }
  Log::Warn("Settings could not be saved: " + error);
  return false;
}

std::optional<SettingsStore::Map> SettingsStore::Parse(std::string_view text) {
  // With exceptions off, malformed text yields a discarded value instead of throwing.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  Map values;
  for (const auto& [key, entry] : root.items()) {
    auto value = ReadEntry(entry);
    // One bad entry rejects the whole file, so a partly read map cannot later be saved over it.
    if (!value) return std::nullopt;
    values.emplace(key, std::move(*value));
  }
  return values;
}

std::string SettingsStore::Serialize(const Map& values) {
  std::string text = "{";
  // The first entry follows a plain newline and later ones a comma and newline, which leaves no
  // trailing comma. An empty map gives "{", a newline and "}".
  const char* separator = "\n";
  for (const auto& [key, value] : values) {
    text += separator;
    text += "  " + json(key).dump(-1, ' ', false, json::error_handler_t::replace) + ": " + EntryText(value);
    separator = ",\n";
  }
  text += "\n}\n";
  return text;
}

}  // namespace engine
