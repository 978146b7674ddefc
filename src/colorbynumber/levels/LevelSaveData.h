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
  // Adds the regions of the record's text (parts that are not decimal int32 are skipped) and
  // takes isCompleted from it.
  void FromJson(const nlohmann::json& json);
};

}  // namespace Plumwick::PictureColoring
