/*
 * Loads a picture's texture on demand and remembers the outcome in a State shared by all copies of
 * the object, so a load, a failure or a thumbnail made through one copy serves the others. sprite
 * and thumbnail both go through texture.
 */
#include "common/CatalogPicture.h"

#include "common/Thumbnail.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace Plumwick {

struct CatalogPicture::State {
  std::string path;
  // Weak, so this record does not keep the large texture alive; once the last holder lets go, the
  // next texture() reads the file again.
  std::weak_ptr<engine::Texture> full;
  std::shared_ptr<engine::Texture> thumbnail;
  bool failed = false;
};

CatalogPicture::CatalogPicture(std::string assetPath) : state_(std::make_shared<State>()) {
  state_->path = std::move(assetPath);
}

const std::string& CatalogPicture::path() const {
  static const std::string none;
  return state_ ? state_->path : none;
}

std::shared_ptr<engine::Texture> CatalogPicture::texture() const {
  if (!state_ || state_->failed) return nullptr;
  if (auto kept = state_->full.lock()) return kept;
  std::string error;
  auto loaded = engine::Resources::ReadTextureFile(engine::Resources::PathOf(state_->path), &error);
  if (!loaded) {
    engine::Log::Warn("Catalog picture not readable: " + error);
    // The failure sticks, so later calls return null without another read or warning.
    state_->failed = true;
    return nullptr;
  }
  state_->full = loaded;
  return loaded;
}

std::shared_ptr<engine::Sprite> CatalogPicture::sprite() const {
  auto full = texture();
  return full ? engine::Sprite::Create(full) : nullptr;
}

std::shared_ptr<engine::Texture> CatalogPicture::thumbnail() const {
  if (!state_) return nullptr;
  if (!state_->thumbnail) {
    if (auto full = texture()) state_->thumbnail = std::make_shared<engine::Texture>(MakeThumbnail(full->image(), ThumbnailSide));
  }
  return state_->thumbnail;
}

}  // namespace Plumwick
