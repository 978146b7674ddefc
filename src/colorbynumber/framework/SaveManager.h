#pragma once
// Writes the state of registered ISaveables as one JSON file each, "<data folder>/SaveFiles/
// <save id>.json", optionally scrambled. A single-instance scene component.
//
// Saves happen every saveInterval seconds of the engine's unscaled clock (never when it is 0),
// soon after a change (SaveSoon: within changeSaveDelay seconds, one write for a burst of
// changes), when the app is paused, when a saveable unregisters and when this manager is
// destroyed. A failed write is logged and handed to onSaveFailed.
// Every write is atomic (the old file or the new one, never a torn one). A file that cannot
// be read or parsed is logged and moved aside to "<save id>.json.corrupt.N" before anything can
// overwrite it; its reader then starts from its defaults.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "colorbynumber/framework/ISaveable.h"
#include "colorbynumber/framework/SingletonComponent.h"
#include "engine/core/Routine.h"

namespace Plumwick {

class SaveManager : public SingletonComponent<SaveManager> {
 public:
  static constexpr int32_t DefaultKey = 1205;  // keeps scrambled ASCII out of the surrogates

  // Scene data.
  float saveInterval = 0;  // seconds; 0 or less: no periodic saves
  bool enableEncryption = false;
  int32_t key = DefaultKey;
  float changeSaveDelay = 1;  // seconds of unscaled time from a change to its save
  // Called with the save id after a write failed (a read-only folder, a full disk).
  std::function<void(const std::string&)> onSaveFailed;

  void Register(ISaveable* saveable);
  // Saves the object one last time, then forgets it.
  void Unregister(ISaveable* saveable);
  void Save();
  // False when the write failed.
  bool Save(ISaveable* saveable);
  // Something changed: everything is saved within changeSaveDelay, however many changes
  // come meanwhile.
  void SaveSoon();
  bool SaveSoonPending() const { return saveSoon.has_value(); }
  std::optional<nlohmann::json> LoadSave(const ISaveable* saveable);
  std::optional<nlohmann::json> LoadSave(const std::string& saveId);
  bool HasSaveData(const std::string& saveId) const;
  // Moves the save file aside to "<save id>.json.corrupt.N", with a log line saying why.
  void KeepAside(const std::string& saveId, const std::string& why);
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
  engine::Routine SaveSoonRoutine();

  std::vector<ISaveable*> saveables;
  double nextSaveTime = 0;
  std::optional<engine::RoutineId> saveSoon;
};

}  // namespace Plumwick
