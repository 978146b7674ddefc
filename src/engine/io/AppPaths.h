#pragma once
// The folders the app reads and writes, set once by the app host at start-up (before any
// scene loads) and read everywhere else. None ends with a slash, so callers append
// "/MyCreation/..." the way the app names its files. NAME is the app's folder name, which
// the app sets first (SetAppFolderName); until it does, the running program's file name.
//
//   persistentDataPath  saved paintings, save files, the settings store. Default:
//                       $XDG_DATA_HOME/NAME, else $HOME/.local/share/NAME.
//   temporaryCachePath  files the app writes for a moment and may lose (share files), kept
//                       apart so that clearing them never reaches anything else. Default:
//                       $XDG_CACHE_HOME/NAME, else $HOME/.cache/NAME.
//   assetsPath          the built content. Default: P/share/NAME for a program installed as
//                       P/bin/..., else "assets" beside the running program.
#include <string>

namespace engine {

class AppPaths {
 public:
  static void SetAppFolderName(std::string name);
  static void SetDataFolder(std::string path);
  static const std::string& persistentDataPath();
  static void SetCacheFolder(std::string path);
  static const std::string& temporaryCachePath();
  static void SetAssetsFolder(std::string path);
  static const std::string& assetsPath();

  static std::string DefaultDataFolder();
  static std::string DefaultCacheFolder();
  static std::string DefaultAssetsFolder();
};

}  // namespace engine
