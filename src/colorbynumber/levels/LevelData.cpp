/*
 * Matches a level's regions against the coloured ids in its progress record to tell what is
 * finished and what to colour next. The descriptor is split on first need, and the record is
 * fetched by the id from it, so the first progress query may trigger both. SetLevelFileData must
 * have supplied the geometry before a query can give a real answer.
 */
#include "colorbynumber/levels/LevelData.h"

#include "colorbynumber/framework/TextList.h"
#include "colorbynumber/levels/LevelSaveData.h"
#include "engine/core/Log.h"

namespace Plumwick::PictureColoring {

using engine::Log;

const std::string& LevelData::Id() {
  if (!levelFileParsed) ParseLevelFile();
  return id;
}

const std::string& LevelData::ResourcesPath() {
  if (!levelFileParsed) ParseLevelFile();
  return resourcesPath;
}

void LevelData::ParseLevelFile() {
  const auto parts = TextList::Split(levelFile.text, '\n');
  if (parts.size() != 2)
    Log::Tagged(engine::LogLevel::Error, "LevelData", "Level descriptor is not two lines: " + levelFile.name);
  // A descriptor of the wrong length is still used as far as it goes and marked parsed, so its
  // error is logged once, not on each call.
  id = std::string(parts[0]);
  resourcesPath = parts.size() > 1 ? std::string(parts[1]) : std::string();
  levelFileParsed = true;
}

std::shared_ptr<PictureColoring::LevelSaveData> LevelData::LevelSaveData() {
  if (levelSaveData) return levelSaveData;
  if (saveDataSource) levelSaveData = saveDataSource(Id());
  // The empty record is cached too, so a source installed later is not asked for this level.
  if (!levelSaveData) levelSaveData = std::make_shared<PictureColoring::LevelSaveData>();
  return levelSaveData;
}

bool LevelData::AllRegionsColored() {
  if (!levelFileData) {
    Log::Error("[LevelData] AllRegionsColored | LevelFileData has not been loaded.");
    return false;
  }
  const auto record = LevelSaveData();
  // Fewer coloured ids than colourable regions cannot cover them all: a tap stays O(1).
  if (record->coloredRegions.size() < static_cast<size_t>(levelFileData->colorableRegionCount)) return false;
  // The count alone is not enough, as a record may hold ids the level lacks: with colourable
  // regions 0, 1 and 2 and a record of 0, 1 and 9, three ids pass the count but region 2 is found
  // missing.
  for (const Region& region : levelFileData->regions)
    if (region.colorIndex >= 0 && !record->coloredRegions.Contains(region.id)) return false;
  return true;
}

bool LevelData::IsColorComplete(int32_t colorIndex) {
  if (!levelFileData) {
    Log::Error("[LevelData] IsColorRegionComplete | LevelFileData has not been loaded.");
    return false;
  }
  const auto& regions = levelFileData->regions;
  const size_t colors = levelFileData->colors.size();
  if (colorIndex < 0 || static_cast<size_t>(colorIndex) >= colors) {
    Log::Error("[LevelData] IsColorComplete | Given colorIndex (" + std::to_string(colorIndex) +
               ") is out of bounds for the colors list of size " + std::to_string(colors) + ".");
    return false;
  }
  const auto record = LevelSaveData();
  // A palette colour that no region uses counts as complete.
  for (const Region& region : regions)
    if (region.colorIndex == colorIndex && !record->coloredRegions.Contains(region.id)) return false;
  return true;
}

int32_t LevelData::GetSmallestUncoloredRegion(int32_t colorIndex) {
  if (!levelFileData) {
    Log::Error("[LevelData] GetRandomUncoloredRegion | LevelFileData has not been loaded.");
    return -1;
  }
  const auto& regions = levelFileData->regions;
  const size_t colors = levelFileData->colors.size();
  if (colorIndex < 0 || static_cast<size_t>(colorIndex) >= colors) {
    Log::Error("[LevelData] GetRandomUncoloredRegion | Given colorRegionIndex (" + std::to_string(colorIndex) +
               ") is out of bounds for the colors list of size " + std::to_string(colors) + ".");
    return -1;
  }
  const auto record = LevelSaveData();
  int32_t smallest = -1;
  for (size_t i = 0; i < regions.size(); ++i) {
    const Region& region = regions[i];
    if (region.colorIndex != colorIndex || record->coloredRegions.Contains(region.id)) continue;
    // The first match is taken before any size is compared, as there is no regions[-1]. With sizes
    // 12, 8 and 8 at positions 0, 1 and 2, smallest goes from 0 to 1 and stays there.
    if (smallest < 0 || region.numberSize < regions[smallest].numberSize) smallest = static_cast<int32_t>(i);
  }
  return smallest;
}

}  // namespace Plumwick::PictureColoring
