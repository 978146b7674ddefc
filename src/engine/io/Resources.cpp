/*
 * Turns asset paths and prefab names into loaded content, either at once or through a request. The
 * asynchronous file loads wrap a read in a lambda and give it to the local Submit helper, which
 * makes the request and passes it to the current ResourceLoader. Prefabs live in one map shared by
 * the whole program and not locked, so their look-ups stay on the main thread in both forms. A
 * failed load yields an empty result, with a reason where there is a place to put it.
 */
#include "engine/io/Resources.h"

#include <map>

#include "engine/io/AppPaths.h"
#include "engine/io/Files.h"
#include "engine/io/ResourceLoader.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Built at the first call, so a prefab can be registered even from another file's static
// initialiser.
std::map<std::string, Prefab, std::less<>>& Prefabs() {
  static std::map<std::string, Prefab, std::less<>> prefabs;
  return prefabs;
}

// Callers name T, as it cannot be deduced from a lambda. A ResourceLoader must exist by now. It
// shares ownership of the request, so dropping the returned handle does not cancel the load.
template <class T>
std::shared_ptr<ResourceRequest<T>> Submit(typename ResourceRequest<T>::Load load, bool onWorker = true) {
  auto request = std::make_shared<ResourceRequest<T>>(std::move(load), onWorker);
  ResourceLoader::Current().Submit(request);
  return request;
}

std::string Missing(const std::string& fullPath) { return "Cannot read " + fullPath; }

}  // namespace

std::string Resources::PathOf(const std::string& path) { return AppPaths::assetsPath() + "/" + path; }

std::optional<std::string> Resources::LoadText(const std::string& path) { return Files::ReadAllText(PathOf(path)); }

std::optional<std::vector<uint8_t>> Resources::LoadBytes(const std::string& path) {
  return Files::ReadAllBytes(PathOf(path));
}

TextureHandle Resources::LoadTexture(const std::string& path) { return ReadTextureFile(PathOf(path)); }

AudioClipHandle Resources::LoadAudioClip(const std::string& path) { return AudioClip::Load(PathOf(path)); }

TextureHandle Resources::ReadTextureFile(const std::string& fullPath, std::string* error) {
  const auto bytes = Files::ReadAllBytes(fullPath);
  if (!bytes) {
    if (error) *error = Missing(fullPath);
    return nullptr;
  }
  Image image;
  std::string reason;
  if (!DecodePng(*bytes, image, &reason)) {
    if (error) *error = "Cannot decode " + fullPath + ": " + reason;
    return nullptr;
  }
  return std::make_shared<Texture>(std::move(image));
}

void Resources::RegisterPrefab(const std::string& name, Prefab prefab) {
  // Only an unnamed prefab takes the registered name. One named "oak" registered as "tree" is
  // found under "tree" and still calls itself "oak".
  if (prefab.name.empty()) prefab.name = name;
  Prefabs().insert_or_assign(name, std::move(prefab));
}

void Resources::UnregisterPrefab(const std::string& name) { Prefabs().erase(name); }
void Resources::ClearPrefabs() { Prefabs().clear(); }

Prefab Resources::LoadPrefab(const std::string& name) {
  auto it = Prefabs().find(name);
  return it == Prefabs().end() ? Prefab{} : it->second;
}

std::shared_ptr<ResourceRequest<std::string>> Resources::LoadTextAsync(const std::string& path) {
  // The full path is built now and captured by value, because the caller's string may be gone when
  // the worker runs the lambda.
  return Submit<std::string>([full = PathOf(path)](std::string& error) {
    auto text = Files::ReadAllText(full);
    // The error text alone marks the failure: an empty string returned without it counts as a
    // success.
    if (!text) error = Missing(full);
    return text ? std::move(*text) : std::string();
  });
}

std::shared_ptr<ResourceRequest<std::vector<uint8_t>>> Resources::LoadBytesAsync(const std::string& path) {
  return Submit<std::vector<uint8_t>>([full = PathOf(path)](std::string& error) {
    auto bytes = Files::ReadAllBytes(full);
    if (!bytes) error = Missing(full);
    return bytes ? std::move(*bytes) : std::vector<uint8_t>();
  });
}

std::shared_ptr<ResourceRequest<TextureHandle>> Resources::LoadTextureAsync(const std::string& path) {
  return Submit<TextureHandle>([full = PathOf(path)](std::string& error) { return ReadTextureFile(full, &error); });
}

std::shared_ptr<ResourceRequest<AudioClipHandle>> Resources::LoadAudioClipAsync(const std::string& path) {
  return Submit<AudioClipHandle>([full = PathOf(path)](std::string& error) { return AudioClip::Load(full, &error); });
}

std::shared_ptr<ResourceRequest<Prefab>> Resources::LoadPrefabAsync(const std::string& name) {
  // The final false keeps this off the worker. The look-up happens at the poll, so a prefab
  // registered after the request but before that poll is still found.
  return Submit<Prefab>(
      [name](std::string& error) {
        Prefab prefab = LoadPrefab(name);
        if (!prefab) error = "No prefab named " + name;
        return prefab;
      },
      false);
}

}  // namespace engine
