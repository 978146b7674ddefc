#pragma once
// The two folders the app reads and writes, set once by the app host at start-up (before any
// scene loads) and read everywhere else. Neither ends with a slash, so callers append
// "/MyCreation/..." the way the app names its files.
//
//   persistentDataPath  saved paintings, save files, the settings store. Default:
//                       $XDG_DATA_HOME/plumwick, else $HOME/.local/share/plumwick.
//   assetsPath          the built content. Default: "assets" beside the running program.
#include <string>

namespace engine {

class AppPaths {
 public:
  static void SetDataFolder(std::string path);
  static const std::string& persistentDataPath();
  static void SetAssetsFolder(std::string path);
  static const std::string& assetsPath();

  static std::string DefaultDataFolder();
  static std::string DefaultAssetsFolder();
};

}  // namespace engine
