#pragma once
// A category of the level catalog: its tab title and its levels (a level may be in several).
#include <string>
#include <vector>

#include "colorbynumber/levels/LevelData.h"

namespace Plumwick::PictureColoring {

struct CategoryData {
  std::string displayName;
  std::vector<LevelDataPtr> levels;
};

}  // namespace Plumwick::PictureColoring
