/*
 * Works out the folders for saved data, cache and assets on Linux and remembers each one. A setter
 * stores a path without its trailing slash; a getter fills an unset folder from its default on
 * first use and returns a reference to the stored string. The defaults include the app folder
 * name, so the name has to be set before the first getter runs: a folder already stored does not
 * follow a later change.
 */
#include "engine/io/AppPaths.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace engine {
namespace {

std::optional<std::string>& DataFolder() {
  static std::optional<std::string> folder;
  return folder;
}

std::optional<std::string>& CacheFolder() {
  static std::optional<std::string> folder;
  return folder;
}

std::optional<std::string>& AssetsFolder() {
  static std::optional<std::string> folder;
  return folder;
}

// A failed read of the link gives an empty path instead of an exception.
std::filesystem::path Program() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : program;
}

std::string& AppFolderName() {
  static std::string name = Program().filename().string();
  return name;
}

// The size test keeps the root: "/data//" becomes "/data", but "/" stays "/".
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The XDG rules ignore a relative base folder.
std::string XdgFolder(const char* variable, const char* underHome) {
  const std::string xdg = NonEmptyEnv(variable);
  const std::string name = "/" + AppFolderName();
  if (!xdg.empty() && xdg.front() == '/') return WithoutTrailingSlash(xdg) + name;
  const std::string home = NonEmptyEnv("HOME");
  // With the name "paint" and HOME "/home/u", the cache folder is "/home/u/.cache/paint"; without
  // HOME it is "./.cache/paint", relative to the working directory.
  return (home.empty() ? std::string(".") : WithoutTrailingSlash(home)) + underHome + name;
}

}  // namespace

void AppPaths::SetAppFolderName(std::string name) { AppFolderName() = std::move(name); }

void AppPaths::SetDataFolder(std::string path) { DataFolder() = WithoutTrailingSlash(std::move(path)); }

const std::string& AppPaths::persistentDataPath() {
  if (!DataFolder()) DataFolder() = DefaultDataFolder();
  return *DataFolder();
}

void AppPaths::SetCacheFolder(std::string path) { CacheFolder() = WithoutTrailingSlash(std::move(path)); }

const std::string& AppPaths::temporaryCachePath() {
  if (!CacheFolder()) CacheFolder() = DefaultCacheFolder();
  return *CacheFolder();
}

void AppPaths::SetAssetsFolder(std::string path) { AssetsFolder() = WithoutTrailingSlash(std::move(path)); }

const std::string& AppPaths::assetsPath() {
  if (!AssetsFolder()) AssetsFolder() = DefaultAssetsFolder();
  return *AssetsFolder();
}

std::string AppPaths::DefaultDataFolder() { return XdgFolder("XDG_DATA_HOME", "/.local/share"); }

std::string AppPaths::DefaultCacheFolder() { return XdgFolder("XDG_CACHE_HOME", "/.cache"); }

// An installed program (P/bin/...) reads P/share/NAME; one in the build folder reads the
// assets folder beside it.
std::string AppPaths::DefaultAssetsFolder() {
  std::error_code ec;
  const std::filesystem::path program = Program();
  if (program.empty()) return "assets";
  // For /usr/bin/paint this is /usr/share/paint, taken only if it holds a "catalog" folder;
  // otherwise the result is /usr/bin/assets.
  const std::filesystem::path installed = program.parent_path().parent_path() / "share" / AppFolderName();
  if (std::filesystem::is_directory(installed / "catalog", ec)) return installed.string();
  return (program.parent_path() / "assets").string();
}

}  // namespace engine
