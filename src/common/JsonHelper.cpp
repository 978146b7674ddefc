/*
 * Converts id lists to and from JSON text and keeps them in the settings store. Reads go from the
 * store through FromJson, writes through ToJson and then a flush. No list is cached here, so each
 * Add parses and rewrites the whole text.
 */
#include "common/JsonHelper.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

namespace Plumwick {

std::vector<int> JsonHelper::FromJson(std::string_view json) {
  const auto document = nlohmann::json::parse(json, nullptr, false);
  if (document.is_discarded() || !document.is_object() || !document.contains("Items") ||
      !document["Items"].is_array()) {
    // Only the first 80 characters are logged, so a long damaged text does not flood the log.
    engine::Log::Warn("Id list is not valid, reading it as empty: " + std::string(json.substr(0, 80)));
    return {};
  }
  Wrapper wrapper;
  for (const auto& item : document["Items"]) {
    // The type is tested first because get throws on a value that is not a number. The range is
    // checked as long long before narrowing to int, so 3000000000 is skipped and does not wrap to
    // another id.
    if (item.is_number_integer() && item.get<long long>() >= 0 && item.get<long long>() <= std::numeric_limits<int>::max())
      wrapper.Items.push_back(item.get<int>());
    else
      engine::Log::Warn("Id list element skipped: " + item.dump());
  }
  return wrapper.Items;
}

std::string JsonHelper::ToJson(const std::vector<int>& items, bool prettyPrint) {
  nlohmann::ordered_json document;
  document["Items"] = items;
  return prettyPrint ? document.dump(4) : document.dump();
}

std::vector<int> StoredIdList::Read(const std::string& key) {
  // An absent key returns early, since FromJson would log a warning for text that is not a list.
  if (!engine::Settings::HasKey(key)) return {};
  return JsonHelper::FromJson(engine::Settings::GetString(key));
}

void StoredIdList::Write(const std::string& key, const std::vector<int>& ids) {
  engine::Settings::SetString(key, JsonHelper::ToJson(ids, true));
  engine::Settings::Save();
}

void StoredIdList::Add(const std::string& key, int id) {
  std::vector<int> ids = Read(key);
  ids.push_back(id);
  Write(key, ids);
}

bool StoredIdList::Contains(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace Plumwick
