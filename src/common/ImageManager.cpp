/*
 * Reads the catalog text into three lists and puts them on a component that outlives its scene.
 * Registering the prefab only stores BuildCatalog; the file is read when the prefab is built,
 * through Parse, and the lists are then copied onto the new component. Awake keeps a single
 * catalog as instance. Lookups by id go through At, which answers null for an id outside the list.
 */
#include "common/ImageManager.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"

namespace Plumwick {
namespace {

using Json = nlohmann::json;

// Copies a member into field only when it is present and of the matching JSON type, so a value
// such as "true" in quotes leaves a bool at its default. T is either bool or std::string.
template <class T>
void Read(const Json& entry, const char* key, T& field) {
  auto it = entry.find(key);
  if (it == entry.end()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) field = it->get<bool>();
  } else {
    if (it->is_string()) field = it->get<std::string>();
  }
}

CatalogPicture ReadPicture(const Json& entry) {
  std::string path;
  Read(entry, "image", path);
  // A missing or empty path gives a picture without state, which tests false and yields null
  // textures without trying to read a file.
  return path.empty() ? CatalogPicture() : CatalogPicture(path);
}

ImageManager::ColoringImage ReadColoring(const Json& entry) {
  ImageManager::ColoringImage image;
  // A malformed entry still returns a default record, because dropping it would shift the ids of
  // the pictures after it.
  if (!entry.is_object()) return image;
  image.OriginImage = ReadPicture(entry);
  Read(entry, "Ads", image.Ads);
  Read(entry, "URL", image.URL);
  Read(entry, "LockedAds", image.LockedAds);
  Read(entry, "LockedCoin", image.LockedCoin);
  return image;
}

ImageManager::GlowImages ReadGlow(const Json& entry) {
  ImageManager::GlowImages image;
  if (!entry.is_object()) return image;
  image.GlowImage = ReadPicture(entry);
  Read(entry, "LockedAds", image.LockedAds);
  Read(entry, "LockedCoin", image.LockedCoin);
  return image;
}

// Appends one record for each array element, in file order. An absent key or a value that is not
// an array leaves the list empty and is not an error.
template <class T, class ReadEntry>
void ReadList(const Json& document, const char* key, std::vector<T>& out, ReadEntry readEntry) {
  auto it = document.find(key);
  if (it == document.end() || !it->is_array()) return;
  for (const Json& entry : *it) out.push_back(readEntry(entry));
}

template <class T>
const T* At(const std::vector<T>& list, int id) {
  // The sign is tested before the cast to size_t, where a negative id would turn into a huge
  // index. The pointer refers into the vector, so it is valid only until that list is reallocated
  // or destroyed.
  return id >= 0 && id < static_cast<int>(list.size()) ? &list[static_cast<size_t>(id)] : nullptr;
}

// Reads and parses before it creates anything, so a bad catalog leaves no half-built object behind
// and the caller gets null.
engine::Object* BuildCatalog(engine::Object* parent) {
  const auto text = engine::Resources::LoadText(ImageManager::CatalogPath);
  std::string error = text ? "" : "missing";
  const auto lists = text ? ImageManager::Parse(*text, &error) : std::nullopt;
  if (!lists) {
    engine::Log::Error(std::string("Catalog ") + ImageManager::CatalogPath + " not readable: " + error);
    return nullptr;
  }
  engine::Object* object = engine::Object::Create("ImageManager", parent);
  auto* catalog = object->AddComponent<ImageManager>();
  catalog->coloringImage = lists->coloringImage;
  catalog->emptyImage = lists->emptyImage;
  catalog->glowImages = lists->glowImages;
  engine::Log::Debug("Catalog: " + std::to_string(lists->coloringImage.size()) + " full, " +
                     std::to_string(lists->emptyImage.size()) + " empty, " + std::to_string(lists->glowImages.size()) +
                     " glow pictures");
  return object;
}

}  // namespace

std::optional<ImageManager::Lists> ImageManager::Parse(std::string_view json, std::string* error) {
  // The false argument turns parse exceptions off; broken text comes back as a discarded value,
  // which the next test catches.
  const Json document = Json::parse(json, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    if (error) *error = "not a JSON object";
    return std::nullopt;
  }
  Lists lists;
  ReadList(document, "coloringImage", lists.coloringImage, ReadColoring);
  ReadList(document, "emptyImage", lists.emptyImage, ReadColoring);
  ReadList(document, "glowImages", lists.glowImages, ReadGlow);
  return lists;
}

void ImageManager::RegisterCatalogPrefab() {
  engine::Resources::RegisterPrefab(ResourceName, engine::Prefab{ResourceName, BuildCatalog});
}

void ImageManager::Awake() {
  // A later catalog destroys its whole object and returns before touching instance, so the first
  // one and the lock flags changed in it stay in use.
  if (instance && instance.get() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::Object::DontDestroyOnLoad(gameObject());
}

const ImageManager::ColoringImage* ImageManager::FullImage(int id) const { return At(coloringImage, id); }
const ImageManager::ColoringImage* ImageManager::EmptyImage(int id) const { return At(emptyImage, id); }
const ImageManager::GlowImages* ImageManager::GlowImage(int id) const { return At(glowImages, id); }

}  // namespace Plumwick
