/*
 * Turns the catalog's JSON into categories in two passes: first every level entry is read into a
 * map by name, then each category looks its names up there. Copying the map's shared pointers is
 * what makes categories share a level. Errors are logged and skipped one by one, so a bad entry
 * costs only itself.
 */
#include "colorbynumber/game/LevelCatalog.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace Plumwick::PictureColoring {
namespace {
void LogError(const std::string& text) { engine::Log::Tagged(engine::LogLevel::Error, "LevelCatalog", text); }

LevelDataPtr ReadLevel(const std::string& name, const nlohmann::json& entry) {
  const std::string descriptorPath = entry.value("levelFile", "");
  std::optional<std::string> descriptor = engine::Resources::LoadText(descriptorPath);
  if (!descriptor) {
    LogError("Missing level descriptor " + descriptorPath + " of level " + name);
    return nullptr;
  }
  auto level = std::make_shared<LevelData>();
  level->levelFile = {descriptorPath, std::move(*descriptor)};
  level->coinsToAward = entry.value("coinsToAward", 0);
  level->locked = entry.value("locked", false);
  level->coinsToUnlock = entry.value("coinsToUnlock", 0);
  return level;
}

// Reads every level, also those no category names. A level without its descriptor is absent from
// the map, so each category naming it logs it again as unknown.
std::map<std::string, LevelDataPtr> ReadLevels(const nlohmann::json& levels) {
  std::map<std::string, LevelDataPtr> byName;
  if (!levels.is_object()) return byName;
  for (const auto& [name, entry] : levels.items())
    if (entry.is_object())
      if (LevelDataPtr level = ReadLevel(name, entry)) byName.emplace(name, std::move(level));
  return byName;
}
}  // namespace

std::vector<CategoryData> LevelCatalog::Load(const std::string& catalogPath) {
  std::vector<CategoryData> categories;
  const std::optional<std::string> text = engine::Resources::LoadText(catalogPath);
  // With exceptions turned off, malformed text parses to a discarded value, which is not an
  // object. It thus ends in the same branch as a missing file.
  const nlohmann::json catalog = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!catalog.is_object()) {
    LogError("Cannot read the level catalog " + catalogPath);
    return categories;
  }
  const auto levels = ReadLevels(catalog.value("levels", nlohmann::json::object()));
  for (const auto& entry : catalog.value("categories", nlohmann::json::array())) {
    if (!entry.is_object()) continue;
    CategoryData category{entry.value("displayName", ""), {}};
    for (const auto& name : entry.value("levels", nlohmann::json::array())) {
      // A name that is not a string counts as unknown too; dump() can print it whatever its JSON
      // type.
      auto level = name.is_string() ? levels.find(name.get<std::string>()) : levels.end();
      if (level == levels.end())
        LogError("Category " + category.displayName + " names an unknown level " + name.dump());
      else
        category.levels.push_back(level->second);
    }
    // A category is kept even when none of its levels was found.
    categories.push_back(std::move(category));
  }
  return categories;
}

}  // namespace Plumwick::PictureColoring
