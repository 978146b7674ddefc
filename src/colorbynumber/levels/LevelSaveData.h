#pragma once
// The progress of one level: the regions coloured so far (in the order coloured) and whether
// the level is complete. Shared by the game state's record map and the level's cache.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "colorbynumber/framework/InsertionOrderedSet.h"

namespace Plumwick::PictureColoring {

class LevelSaveData {
 public:
  InsertionOrderedSet<int32_t> coloredRegions;
  bool isCompleted = false;
  bool isUnlocked = false;  // derived from the game state's unlocked levels; not saved here

  // {"colored_regions":"4;0;17","is_completed":false}
  nlohmann::ordered_json ToJson() const;
  // Adds the regions of the record's text (parts that are not region ids, decimal int32 of 0
  // or more, are skipped) and takes isCompleted from it. False when the record is not of the
  // shape ToJson writes.
  bool FromJson(const nlohmann::json& json);
};

}  // namespace Plumwick::PictureColoring
