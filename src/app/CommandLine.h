#pragma once
// The command line of plumwick. Tests, benchmarks and reviewers rely on it: extend it,
// don't break it.
#include <optional>
#include <string>
#include <vector>

namespace Plumwick {

struct AppOptions {
  bool headless = false;
  int width = 0, height = 0;  // 0: the default window size
  bool fullscreen = false;
  std::string dataDir;         // empty: $XDG_DATA_HOME/plumwick
  bool freshData = false;      // empty the data folder first (tests)
  std::string assetsDir;       // empty: the assets next to the executable
  std::string scene;           // first scene instead of the splash
  std::string selectKind;      // "full", "empty" or "glow" (with selectId), or "level"
  int selectId = -1;
  std::string selectLevel;     // the level id of "level:ID"
  std::optional<float> fixedDt;
  std::optional<unsigned> seed;
  std::string script;
  std::string screenshot;      // written when the run ends
  std::optional<float> quitAfter;
  std::string ads = "house";   // house | off | sim | sim-nofill
  std::string logLevel = "info";
  std::string language;        // empty: the parents' choice, else the desktop's
  bool checkTexts = false;     // log every text that overflows its box or is not translated
};

struct CommandLineResult {
  enum class Action { Run, Help, Version, Error } action = Action::Run;
  AppOptions options;
  std::string message;  // the error, for Action::Error
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
// sceneNames: what --scene accepts, listed under it.
std::string UsageText(const std::vector<std::string>& sceneNames);

}  // namespace Plumwick
