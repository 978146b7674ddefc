#pragma once
// Writes the state of registered ISaveables as one JSON file each, "<data folder>/SaveFiles/
// <save id>.json", optionally scrambled. A single-instance scene component.
//
// Saves happen every saveInterval seconds of the engine's unscaled clock (never when it is 0),
// when the app is paused, when a saveable unregisters and when this manager is destroyed.
// Every write is atomic (the old file or the new one, never a torn one). A file that cannot
// be read or parsed is logged and moved aside to "<save id>.json.corrupt.N" before anything can
// overwrite it; its reader then starts from its defaults.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "colorbynumber/framework/ISaveable.h"
#include "colorbynumber/framework/SingletonComponent.h"

namespace Plumwick {

class SaveManager : public SingletonComponent<SaveManager> {
 public:
  static constexpr int32_t DefaultKey = 1205;  // keeps scrambled ASCII out of the surrogates

  // Scene data.
  float saveInterval = 0;  // seconds; 0 or less: no periodic saves
  bool enableEncryption = false;
  int32_t key = DefaultKey;

  void Register(ISaveable* saveable);
  // Saves the object one last time, then forgets it.
  void Unregister(ISaveable* saveable);
  void Save();
  void Save(ISaveable* saveable);
  std::optional<nlohmann::json> LoadSave(const ISaveable* saveable);
  std::optional<nlohmann::json> LoadSave(const std::string& saveId);
  bool HasSaveData(const std::string& saveId) const;
  void DeleteSave(ISaveable* saveable);
  void DeleteSaveFile(const std::string& saveId);
  std::string GetSaveFilePath(const std::string& saveId) const;
  static std::string SaveFolderPath();
  static constexpr const char* CorruptSuffix = ".corrupt";

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void ScheduleNextSave();

  std::vector<ISaveable*> saveables;
  double nextSaveTime = 0;
};

}  // namespace Plumwick
