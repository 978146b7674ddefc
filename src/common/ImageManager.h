#pragma once
// The picture catalog of the run: the full pictures, the empty outline pictures and the glow
// pictures, each with its shipped lock flags. A picture's id is its index in its list.
//
// Lifecycle: made by the splash from the resource "ImageManager" (RegisterCatalogPrefab),
// which reads "catalog/ImageManager.json". The first catalog to wake becomes `instance` and
// survives scene loads; a later one destroys itself. The home menu clears lock flags in
// memory for unlocked pictures; they stay cleared until the run ends.
//
// Catalog file: {"coloringImage": [entry...], "emptyImage": [entry...], "glowImages": [...]}
// with entry {"image": "pictures/full/cat.png", "Ads": false, "URL": "https://...",
// "LockedAds": false, "LockedCoin": true}; absent members keep the record's defaults.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/CatalogPicture.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Plumwick {

class ImageManager : public engine::Component {
 public:
  static constexpr const char* ResourceName = "ImageManager";
  static constexpr const char* CatalogPath = "catalog/ImageManager.json";
  static constexpr const char* DefaultURL = "https://plumwick.art";

  struct ColoringImage {
    CatalogPicture OriginImage;
    bool Ads = false;
    std::string URL = DefaultURL;
    bool LockedAds = false;
    bool LockedCoin = false;
  };
  struct GlowImages {
    CatalogPicture GlowImage;
    bool LockedAds = false;
    bool LockedCoin = false;
  };
  struct Lists {
    std::vector<ColoringImage> coloringImage;
    std::vector<ColoringImage> emptyImage;
    std::vector<GlowImages> glowImages;
  };

  static inline engine::Ref<ImageManager> instance;

  std::vector<ColoringImage> coloringImage;
  std::vector<ColoringImage> emptyImage;
  std::vector<GlowImages> glowImages;

  // The three lists of a catalog text; nullopt, with the reason in error, when the text is
  // not a catalog. Entries of the wrong shape keep their defaults (ids never shift).
  static std::optional<Lists> Parse(std::string_view json, std::string* error = nullptr);
  // Registers the resource "ImageManager": an object "ImageManager" with the catalog of
  // the assets folder, or nothing (and a log line) when that file is missing or broken.
  static void RegisterCatalogPrefab();

  // The picture of an entry of a list, or null when id is outside it.
  const ColoringImage* FullImage(int id) const;
  const ColoringImage* EmptyImage(int id) const;
  const GlowImages* GlowImage(int id) const;

 protected:
  void Awake() override;
};

}  // namespace Plumwick
