#pragma once
// One run of Plumwick Art: the command line applied (data folder, settings store, seed,
// log level), the scenes registered, the chosen picture handed over, the first scene loaded.
// main() runs it in a loop; the test harness drives it frame by frame.
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace engine {
class AppHost;
}

namespace Plumwick {

class LocalNotifications;

class App {
 public:
  // Exit status: 0 fine, 1 a script expectation failed, 2 bad options, bad script, no display.
  static int Main(const std::vector<std::string>& args);

  // Null (with a reason) when the run cannot start.
  static std::unique_ptr<App> Start(const AppOptions& options, std::string& error, bool recordAudio = false);
  App(const App&) = delete;
  ~App();

  engine::AppHost& host() { return *host_; }
  // The names --scene accepts, in build order.
  static std::vector<std::string> SceneNames();
  const AppOptions& options() const { return options_; }

 private:
  App() = default;
  AppOptions options_;
  // The desktop's reminders in a window; a headless run (tests, CI) keeps them in memory, so
  // that nothing is ever scheduled on the machine it runs on.
  std::unique_ptr<LocalNotifications> notifications_;
  std::unique_ptr<engine::AppHost> host_;
  bool rememberWindow_ = false;  // a window of no given size: its size is kept for next time
  bool discardSettings_ = false; // a run that never started leaves the stored settings alone
};

}  // namespace Plumwick
