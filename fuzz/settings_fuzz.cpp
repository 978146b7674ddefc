// The settings store reading an arbitrary settings.json: it opens, reads, writes and saves
// without crashing, and what it saves it reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsStore.h"

namespace {

// The static inside is initialised by the first call, so one temporary folder serves all inputs of
// the process and files left by one input are still there for the next.
const std::string& Folder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/plumwick-settings-fuzz-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made) std::abort();
    return std::string(made);
  }();
  return folder;
}

// Reads each key the text parses to through all four typed getters, whatever type its value has;
// the results are ignored, since here only a crash counts. Text that does not parse ends the check
// early.
void TouchEveryKey(const std::string& text) {
  const auto values = engine::SettingsStore::Parse(text);
  if (!values) return;
  for (const auto& [key, value] : *values) {
    engine::Settings::GetInt(key, 1);
    engine::Settings::GetFloat(key, 1);
    engine::Settings::GetString(key, "d");
    engine::Settings::GetAsText(key);
  }
  // A store that was read is saved and read back unchanged (compared as text: NaN != NaN).
  const std::string saved = engine::SettingsStore::Serialize(*values);
  const auto reread = engine::SettingsStore::Parse(saved);
  if (!reread || engine::SettingsStore::Serialize(*reread) != saved) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetLevel(engine::LogLevel::Error);
  const std::string file = Folder() + "/settings.json";
  // The folder outlives an input, so set-aside copies from earlier inputs are removed before this
  // one is written.
  for (const std::string& kept : engine::Files::List(Folder(), "settings.json.corrupt.*"))
    engine::Files::Delete(Folder() + "/" + kept);
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!engine::Files::WriteAllText(file, text)) std::abort();

  engine::Settings::Open(Folder());
  TouchEveryKey(text);
  engine::Settings::HasKey("CoinCount");
  engine::Settings::SetInt("CoinCount", engine::Settings::GetInt("CoinCount", 300) + 1);
  // The whole raw input becomes a string value, NUL bytes and malformed text included, so saving
  // has to cope with them too.
  engine::Settings::SetString("LockedImage", text);
  engine::Settings::SetFloat("BannerHeight", static_cast<float>(size));
  engine::Settings::Save();
  // Deleted after the explicit Save, so the check after reopening passes only if the deletion
  // reached the file as well.
  engine::Settings::DeleteKey("CoinCount");
  engine::Settings::Close();

  engine::Settings::Open(Folder());
  if (engine::Settings::HasKey("CoinCount")) std::abort();
  // Exact comparison works because both sides go through the same cast: a size of 16777217 rounds
  // to 16777216 both times.
  if (engine::Settings::GetFloat("BannerHeight") != static_cast<float>(size)) std::abort();
  engine::Settings::DeleteAll();
  engine::Settings::Close();
  return 0;
}
