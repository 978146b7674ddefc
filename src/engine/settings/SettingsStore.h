#pragma once
// One settings store: typed values by key, the file they persist to, and whether memory
// differs from that file. Settings (the static facade) owns the open one.
//
// File layout, keys in sorted order so that equal stores give equal files:
//   {"CoinCount": {"t": "i", "v": 300}, "BannerHeight": {"t": "f", "v": 0.0},
//    "SoundStatut": {"t": "s", "v": "False"}}
// A float that is not finite is written as the text "nan", "inf" or "-inf".
// A file that does not have exactly this shape is unreadable as a whole: it is kept aside
// as "<file>.corrupt.N" (Files::MoveAside; never rewritten before that) and the store starts
// empty.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SettingsStore {
 public:
  using Value = std::variant<int, float, std::string>;
  using Map = std::map<std::string, Value, std::less<>>;

  // A store in memory only; Save() does nothing.
  SettingsStore() = default;
  // Loads filePath when it exists (see the file rules above).
  explicit SettingsStore(std::string filePath);
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  const Value* Find(std::string_view key) const;
  void Set(const std::string& key, Value value);
  void Delete(std::string_view key);
  void DeleteAll();
  // Writes the file atomically when memory differs from it; false when that write failed
  // (the store stays unsaved and the old file stays as it was).
  bool Save();
  bool dirty() const { return dirty_; }

  static std::optional<Map> Parse(std::string_view text);
  static std::string Serialize(const Map& values);

 private:
  void Load();

  std::string path_;  // empty: memory only
  bool canSave_ = true;
  bool dirty_ = false;
  Map values_;
};

}  // namespace engine
