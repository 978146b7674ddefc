#pragma once
// The key/value settings store: integers, floats and strings by key, kept as a JSON file in
// the persistent data folder ("settings.json"), written atomically by Save(). A write is
// visible to every later read at once; Save() persists (the app also saves on pause and quit).
// A file that cannot be read is kept aside as "settings.json.corrupt.N" and the store starts
// empty, with a log line. Before Open and after Close the calls reach a store kept only in
// memory. Main thread only.
#include <optional>
#include <string>

namespace engine {

class Settings {
 public:
  static constexpr const char* kFileName = "settings.json";

  // Opens the store of a data folder (the app and the harness do this once per run).
  static void Open(const std::string& dataFolder);
  static void Close();  // saves when there are unsaved changes, then detaches from the folder
  static void Discard();  // detaches from the folder without saving (a run that never started)

  static bool HasKey(const std::string& key);
  // A key that holds another type reads as the default.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  // A stored number as its readers can use it: a key that is absent, of another type, not
  // finite or outside [least, most] reads as the default, so a damaged or hand-edited store
  // never reaches a screen.
  static int GetInt(const std::string& key, int defaultValue, int least, int most);
  static float GetFloat(const std::string& key, float defaultValue, float least, float most);
  // The value of any type as text (a float in its shortest exact form, "0.5"); nullopt when
  // absent. For scripts and diagnostics; the app reads typed values.
  static std::optional<std::string> GetAsText(const std::string& key);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes only when there are unsaved changes; false (with a log line) when the write failed,
  // in which case the old file is intact and the changes stay unsaved.
  static bool Save();
  static bool HasUnsavedChanges();
};

}  // namespace engine
