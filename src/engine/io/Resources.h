#pragma once
// The app's built-in content: files by path relative to the assets folder
// (AppPaths::assetsPath(), e.g. "pictures/full_3.png"), and prefabs registered by name by
// the code that builds them.
//
// Synchronous loads read at once and give nothing (nullopt or null) for a missing or
// unreadable file. The ...Async forms return a ResourceRequest (see ResourceRequest.h) that
// reads the file on the ResourceLoader's worker; LoadPrefabAsync finishes on the next frame.
// Main thread only, apart from what the worker does for the requests.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Prefab.h"
#include "engine/io/ResourceRequest.h"

namespace engine {

class Texture;

using TextureHandle = std::shared_ptr<Texture>;

class Resources {
 public:
  // The full path of an asset.
  static std::string PathOf(const std::string& path);

  static std::optional<std::string> LoadText(const std::string& path);
  static std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path);
  static TextureHandle LoadTexture(const std::string& path);  // PNG
  static AudioClipHandle LoadAudioClip(const std::string& path);  // WAV

  // A later registration under the same name replaces the earlier one.
  static void RegisterPrefab(const std::string& name, Prefab prefab);
  static void UnregisterPrefab(const std::string& name);
  static void ClearPrefabs();
  // An empty Prefab (false) when none has that name.
  static Prefab LoadPrefab(const std::string& name);

  static std::shared_ptr<ResourceRequest<std::string>> LoadTextAsync(const std::string& path);
  static std::shared_ptr<ResourceRequest<std::vector<uint8_t>>> LoadBytesAsync(const std::string& path);
  static std::shared_ptr<ResourceRequest<TextureHandle>> LoadTextureAsync(const std::string& path);
  static std::shared_ptr<ResourceRequest<AudioClipHandle>> LoadAudioClipAsync(const std::string& path);
  static std::shared_ptr<ResourceRequest<Prefab>> LoadPrefabAsync(const std::string& name);

  // A PNG file (full path) as a texture; null, with the reason in error, when it is missing
  // or not a readable PNG. Safe on any thread.
  static TextureHandle ReadTextureFile(const std::string& fullPath, std::string* error = nullptr);
};

}  // namespace engine
