#pragma once
// A text asset held by the level catalog (a level descriptor): its asset path and its text.
#include <string>

namespace Plumwick::PictureColoring {

struct TextAsset {
  std::string name;
  std::string text;
};

}  // namespace Plumwick::PictureColoring
