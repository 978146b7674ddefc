#pragma once
// The level catalog asset ("levels/catalog.json") read into categories for the GameManager:
//   {"levels": {"fox": {"levelFile": "levels/fox.txt", "coinsToAward": 20, "locked": false,
//                       "coinsToUnlock": 0}, ...},
//    "categories": [{"displayName": "Animals", "levels": ["fox", ...]}, ...]}
// A level named by several categories is one LevelData shared by them. Unknown level names,
// missing descriptors and a missing or malformed catalog are logged and left out.
#include <string>
#include <vector>

#include "colorbynumber/game/CategoryData.h"

namespace Plumwick::PictureColoring {

class LevelCatalog {
 public:
  static constexpr const char* DefaultPath = "levels/catalog.json";
  static std::vector<CategoryData> Load(const std::string& catalogPath = DefaultPath);
};

}  // namespace Plumwick::PictureColoring
