/*
 * Keeps rendered thumbnails in a list with the last used in front. Find returns a texture only
 * while the level's coloured regions still give the stored progress value; on null the caller uses
 * Draw, which renders anew and drops the entries at the back beyond Capacity.
 */
#include "colorbynumber/library/ThumbnailCache.h"

#include "colorbynumber/game/PictureThumbnail.h"
#include "colorbynumber/levels/LevelSaveData.h"
#include "engine/render/Texture.h"

namespace Plumwick::PictureColoring {

ThumbnailCache& ThumbnailCache::Instance() {
  static ThumbnailCache cache;
  return cache;
}

// Names the set of coloured regions (their count and an order-free hash of their ids).
size_t ThumbnailCache::Progress(LevelData& level) {
  const auto& colored = level.LevelSaveData()->coloredRegions;
  size_t hash = colored.size();
  for (int32_t id : colored) hash += static_cast<size_t>(static_cast<uint32_t>(id)) * 2654435761u;
  return hash;
}

std::shared_ptr<engine::Texture> ThumbnailCache::Find(LevelData& level) {
  const std::string& id = level.Id();
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->levelId != id) continue;
    if (it->progress != Progress(level)) {
      entries.erase(it);
      return nullptr;
    }
    // Moves the entry to the front without copying it, which protects it longest from being
    // dropped.
    entries.splice(entries.begin(), entries, it);
    return entries.front().texture;
  }
  return nullptr;
}

std::shared_ptr<engine::Texture> ThumbnailCache::Draw(LevelData& level) {
  auto texture = std::make_shared<engine::Texture>(PictureThumbnail::Render(level, Side));
  texture->Apply();
  const std::string& id = level.Id();
  // Removing the old entry first keeps the list at one entry per level.
  entries.remove_if([&](const Entry& e) { return e.levelId == id; });
  entries.push_front({id, Progress(level), texture});
  while (entries.size() > Capacity) entries.pop_back();
  return texture;
}

}  // namespace Plumwick::PictureColoring
