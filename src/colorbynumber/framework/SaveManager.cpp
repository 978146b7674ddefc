/*
 * Keeps a list of plain pointers to saveable objects and writes them to disk, one file per object.
 * The timer, a pause, destruction and the delayed routine all end in Save(), which goes through
 * the list and restarts the interval. Loading runs the other way, from file text through optional
 * unscrambling to a parsed object, and a file that fails on the way is moved aside. The pointers
 * are not owned, so an object must leave the list before it dies.
 */
#include "colorbynumber/framework/SaveManager.h"

#include <algorithm>

#include "colorbynumber/framework/Utilities.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/AppPaths.h"
#include "engine/io/Files.h"

namespace Plumwick {
namespace {
// A save document is an object; anything else is as unreadable as broken JSON.
std::optional<nlohmann::json> ParseDocument(const std::string& text) {
  // With false as the last argument the parser doesn't throw; bad text comes back as a discarded
  // value, tested next.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}
}  // namespace

using engine::Log;

void SaveManager::Start() {
  Log::Info("Save folder path: " + SaveFolderPath());
  ScheduleNextSave();
}

void SaveManager::Update() {
  if (saveInterval > 0 && engine::Time::unscaledTime >= nextSaveTime) Save();
}

void SaveManager::OnDestroy() {
  Save();
  SingletonComponent::OnDestroy();
}

void SaveManager::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void SaveManager::ScheduleNextSave() {
  if (saveInterval > 0) nextSaveTime = engine::Time::unscaledTime + saveInterval;
}

void SaveManager::Register(ISaveable* saveable) {
  // A second entry would write the same file twice in every round.
  if (std::find(saveables.begin(), saveables.end(), saveable) != saveables.end()) {
    Log::Warn("[SaveManager] The ISaveable " + saveable->SaveId() + " has already been registed");
    return;
  }
  saveables.push_back(saveable);
}

void SaveManager::Unregister(ISaveable* saveable) {
  // This calls virtual methods of the object, so it must still be fully alive here. A failed write
  // doesn't keep it in the list.
  Save(saveable);
  std::erase(saveables, saveable);
}

void SaveManager::Save() {
  // This save covers the changes the pending routine was waiting to write, so the routine is
  // stopped.
  if (saveSoon) {
    StopRoutine(*saveSoon);
    saveSoon.reset();
  }
  // A copy: saving must not be disturbed by an object that unregisters meanwhile.
  const std::vector<ISaveable*> all = saveables;
  for (ISaveable* saveable : all) Save(saveable);
  // The interval counts from the latest full save: with saveInterval 30, a save at 100 sets the
  // next for 130, and one at 110 moves it to 140.
  ScheduleNextSave();
}

void SaveManager::SaveSoon() {
  // Later changes don't restart the delay, so a steady stream of them can't postpone the write.
  if (saveSoon) return;
  const engine::RoutineId id = StartRoutine(SaveSoonRoutine());
  if (id)
    saveSoon = id;
  else
    Save();  // no routine runs on an inactive manager: the change is not left unsaved
}

engine::Routine SaveManager::SaveSoonRoutine() {
  co_await engine::RealSeconds{changeSaveDelay};
  // Cleared first, or Save() would find the id and stop the very routine it is running in.
  saveSoon.reset();
  Save();
}

bool SaveManager::Save(ISaveable* saveable) {
  // True also means there was nothing to write.
  if (!saveable->ShouldSave()) return true;
  const std::string id = saveable->SaveId();
  std::string error;
  // A std::exception from building or writing the document becomes error text, so one failing
  // object doesn't keep Save() from reaching the rest.
  try {
    if (!engine::Files::CreateDirectory(SaveFolderPath())) {
      error = "Cannot create the folder " + SaveFolderPath();
    } else {
      std::string text = Utilities::ConvertToJsonString(saveable->Save());
      if (enableEncryption) text = Utilities::EncryptDecrypt(text, key);
      engine::Files::WriteAllText(GetSaveFilePath(id), text, &error);
    }
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (error.empty()) return true;
  Log::Error("An exception occured while saving " + id);
  Log::Error(error);
  if (onSaveFailed) onSaveFailed(id);
  return false;
}

std::optional<nlohmann::json> SaveManager::LoadSave(const ISaveable* saveable) {
  return LoadSave(saveable->SaveId());
}

std::optional<nlohmann::json> SaveManager::LoadSave(const std::string& saveId) {
  const std::string path = GetSaveFilePath(saveId);
  // A missing file is the normal first run: no log line and nothing to move aside.
  if (!engine::Files::Exists(path)) return std::nullopt;
  std::optional<std::string> text = engine::Files::ReadAllText(path);
  std::optional<nlohmann::json> parsed;
  // The same call scrambles and unscrambles, so enableEncryption and key must be the ones the file
  // was written with.
  if (text) parsed = ParseDocument(enableEncryption ? Utilities::EncryptDecrypt(*text, key) : *text);
  if (parsed) return parsed;
  KeepAside(saveId, "could not be read");
  return std::nullopt;
}

void SaveManager::KeepAside(const std::string& saveId, const std::string& why) {
  const std::string path = GetSaveFilePath(saveId);
  const auto keptAside = engine::Files::MoveAside(path, CorruptSuffix);
  Log::Error("[SaveManager] The save file " + path + " " + why +
             (keptAside ? "; it was kept aside as " + *keptAside : "; it could not be moved aside"));
}

bool SaveManager::HasSaveData(const std::string& saveId) const {
  return engine::Files::Exists(GetSaveFilePath(saveId));
}

void SaveManager::DeleteSave(ISaveable* saveable) {
  DeleteSaveFile(saveable->SaveId());
  // Removed without the last save that Unregister makes, which could write the deleted file again.
  std::erase(saveables, saveable);
}

void SaveManager::DeleteSaveFile(const std::string& saveId) {
  const std::string path = GetSaveFilePath(saveId);
  if (engine::Files::Exists(path))
    engine::Files::Delete(path);
  else
    Log::Warn("[SaveManager] Could not delete save file because it does not exist: " + path);
}

std::string SaveManager::GetSaveFilePath(const std::string& saveId) const {
  return SaveFolderPath() + "/" + saveId + ".json";
}

std::string SaveManager::SaveFolderPath() {
  return engine::AppPaths::persistentDataPath() + "/SaveFiles";
}

}  // namespace Plumwick
