#pragma once
// The key/value settings store: integers, floats and strings by key, kept as a JSON file in
// the persistent data folder ("settings.json"), written atomically by Save(). A write is
// visible to every later read at once; Save() persists (the app also saves on pause and quit).
// A file that cannot be read is kept aside as "settings.json.corrupt" and the store starts
// empty, with a log line.
#include <string>

namespace engine {

class Settings {
 public:
  // Opens the store of a data folder (the app and the harness do this once per run).
  static void Open(const std::string& dataFolder);
  static void Close();  // saves when there are unsaved changes

  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
};

}  // namespace engine
