/*
 * Forwards static calls to a single current store, which Open, Close and Discard replace as a
 * whole. The typed getters share one lookup that falls back to the caller's default, and the
 * ranged ones add a bounds test on its result. A store exists from the first call on, so no call
 * has to check for one.
 */
#include "engine/settings/Settings.h"

#include <charconv>
#include <memory>

#include "engine/settings/SettingsStore.h"

namespace engine {
namespace {

// Before Open (and after Close) calls reach a store in memory, so a component used without
// a data folder (a unit test) still reads its defaults.
std::unique_ptr<SettingsStore>& Store() {
  // Returned by reference so that the callers can swap in another store.
  static std::unique_ptr<SettingsStore> store = std::make_unique<SettingsStore>();
  return store;
}

template <class T>
T Get(const std::string& key, T defaultValue) {
  const SettingsStore::Value* value = Store()->Find(key);
  // Numbers are not converted: a key holding the int 3 gives GetFloat its default, not 3.0.
  const T* typed = value ? std::get_if<T>(value) : nullptr;
  return typed ? *typed : defaultValue;
}

}  // namespace

void Settings::Open(const std::string& dataFolder) {
  // Writes the previous store's pending changes before the new one loads, which matters when both
  // use the same folder.
  Close();
  Store() = std::make_unique<SettingsStore>(dataFolder + "/" + kFileName);
}

void Settings::Close() {
  // Must come before the swap, which destroys the old store and its values.
  Store()->Save();
  Store() = std::make_unique<SettingsStore>();
}

void Settings::Discard() { Store() = std::make_unique<SettingsStore>(); }

bool Settings::HasKey(const std::string& key) { return Store()->Find(key) != nullptr; }
int Settings::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
float Settings::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }

int Settings::GetInt(const std::string& key, int defaultValue, int least, int most) {
  const int value = Get(key, defaultValue);
  // Not clamped: with bounds 0 to 10 and default 5, a stored 12 reads as 5.
  return value >= least && value <= most ? value : defaultValue;
}

// NaN fails both compares.
float Settings::GetFloat(const std::string& key, float defaultValue, float least, float most) {
  const float value = Get(key, defaultValue);
  return value >= least && value <= most ? value : defaultValue;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
  return Get(key, defaultValue);
}

std::optional<std::string> Settings::GetAsText(const std::string& key) {
  const SettingsStore::Value* value = Store()->Find(key);
  if (!value) return std::nullopt;
  if (const int* i = std::get_if<int>(value)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(value)) {
    char buffer[32];
    // to_chars writes no terminator, so the returned end pointer sets the string's length.
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, *f).ptr);
  }
  // Int and float have returned above, leaving only the string.
  return std::get<std::string>(*value);
}

void Settings::SetInt(const std::string& key, int value) { Store()->Set(key, value); }
void Settings::SetFloat(const std::string& key, float value) { Store()->Set(key, value); }
void Settings::SetString(const std::string& key, const std::string& value) { Store()->Set(key, value); }
void Settings::DeleteKey(const std::string& key) { Store()->Delete(key); }
void Settings::DeleteAll() { Store()->DeleteAll(); }
bool Settings::Save() { return Store()->Save(); }
bool Settings::HasUnsavedChanges() { return Store()->dirty(); }

}  // namespace engine
