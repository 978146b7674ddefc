// The color-by-number save file read from arbitrary bytes, plain or scrambled: the reader
// gives a document or nothing (the file kept aside); the game state loads any document, and
// what it then saves reads back to the same state.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "colorbynumber/framework/SaveManager.h"
#include "colorbynumber/framework/Utilities.h"
#include "colorbynumber/game/GameManager.h"
#include "engine/core/Log.h"
#include "engine/io/AppPaths.h"
#include "engine/io/Files.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

const std::string& SaveFolder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/plumwick-savefile-fuzz-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made) std::abort();
    engine::AppPaths::SetDataFolder(made);
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Files::CreateDirectory(Plumwick::SaveManager::SaveFolderPath());
    return std::string(made);
  }();
  return folder;
}

std::string SavedText(const nlohmann::json& document) {
  Plumwick::PictureColoring::GameManager game;
  game.LoadSaveData(true, document);
  return Plumwick::Utilities::ConvertToJsonString(game.Save());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SaveFolder();
  Plumwick::SaveManager manager;
  manager.enableEncryption = size > 0 && data[0] != '{';  // plain documents start with a brace
  const std::string path = manager.GetSaveFilePath("game_manager");
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
  const auto document = manager.LoadSave("game_manager");
  const std::string keptAside = path + Plumwick::SaveManager::CorruptSuffix + ".1";
  Check(document.has_value() != engine::Files::Exists(keptAside));
  engine::Files::Delete(keptAside);
  if (!document) return 0;
  const std::string first = SavedText(*document);
  const auto reread = nlohmann::json::parse(first, nullptr, false);
  Check(reread.is_object());
  Check(SavedText(reread) == first);
  return 0;
}
