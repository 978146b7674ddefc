#pragma once
// Writes a level's geometry in the level file format (the reverse of LoadWorker's parse):
// little-endian int32 and float32 values without padding. Used by the level tool, which
// links it and LevelFileData alone, and by fixtures that build level files.
#include <cstdint>
#include <vector>

#include "colorbynumber/levels/LevelFileData.h"

namespace Plumwick::PictureColoring {

class LevelFileWriter {
 public:
  // Palette entries are written as 0..255 integers; bounds as left, bottom, width, height.
  static std::vector<uint8_t> Write(const LevelFileData& level);
};

}  // namespace Plumwick::PictureColoring
