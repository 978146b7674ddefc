#pragma once
// The thumbnails of the library grids, drawn once per level and state of progress and kept
// for the most recently shown levels only, so a catalog of hundreds of levels holds a bounded
// number of small textures.
#include <list>
#include <memory>
#include <string>

#include "colorbynumber/levels/LevelData.h"

namespace engine {
class Texture;
}

namespace Plumwick::PictureColoring {

class ThumbnailCache {
 public:
  static constexpr int Side = 200;       // texels
  static constexpr size_t Capacity = 64;  // textures kept

  static ThumbnailCache& Instance();
  // The level's thumbnail for its current progress, or null when it must be drawn first.
  std::shared_ptr<engine::Texture> Find(LevelData& level);
  // Draws it (the geometry must be loaded) and keeps it.
  std::shared_ptr<engine::Texture> Draw(LevelData& level);
  void Clear() { entries.clear(); }
  size_t Size() const { return entries.size(); }

 private:
  struct Entry {
    std::string levelId;
    size_t progress = 0;
    std::shared_ptr<engine::Texture> texture;
  };
  static size_t Progress(LevelData& level);
  std::list<Entry> entries;  // most recently used first
};

}  // namespace Plumwick::PictureColoring
