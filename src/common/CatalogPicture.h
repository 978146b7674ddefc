#pragma once
// One picture of the catalog, read from its PNG when first needed: the full picture for the
// drawing modes, and a small copy for the picture lists. Copies share one picture.
//
// The full texture is kept only while someone holds it (the paint or glow scene), so the
// catalog itself holds no large pictures; the list copy (at most ThumbnailSide texels
// across) is kept once made. A picture whose file is missing or unreadable gives null, with
// one log line.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Plumwick {

class CatalogPicture {
 public:
  static constexpr int ThumbnailSide = 512;

  CatalogPicture() = default;
  // assetPath: relative to the assets folder ("pictures/full/cat.png").
  explicit CatalogPicture(std::string assetPath);

  const std::string& path() const;
  explicit operator bool() const { return static_cast<bool>(state_); }

  std::shared_ptr<engine::Texture> texture() const;
  std::shared_ptr<engine::Sprite> sprite() const;
  std::shared_ptr<engine::Texture> thumbnail() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace Plumwick
