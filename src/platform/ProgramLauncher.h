#pragma once
// Starts a desktop program with separate arguments: fork and exec, never a shell, so no
// character of an argument (spaces, quotes, ";", "$(...)") is ever read as a command. The
// program runs in its own session and is never waited for; the app leaves no zombie.
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace Plumwick {

class ProgramLauncher {
 public:
  // command: the program (a name looked up in PATH, or a path with a slash), then its
  // arguments. False when the program is not installed or cannot be started.
  static bool Launch(const std::vector<std::string>& command);
  // Runs a program to its end and gives its exit status; -1 when it is not installed,
  // cannot be started or did not exit by itself. Its output is dropped, or with `output`
  // kept there (standard output and error together, the first OutputLimit bytes), so that
  // a caller can tell why it failed. A program still running after `limit`, or once
  // `abandon` is set, is killed with everything it started (one line in the log) and gives
  // -1: a program that hangs never holds its caller. Blocks: call it off the main thread.
  static constexpr std::chrono::milliseconds RunLimit{5000};
  static constexpr size_t OutputLimit = 4096;
  static int Run(const std::vector<std::string>& command, std::chrono::milliseconds limit = RunLimit,
                 const std::atomic<bool>* abandon = nullptr, std::string* output = nullptr);
  // The executable a program name stands for, or empty when there is none.
  static std::string Resolve(const std::string& program);
};

}  // namespace Plumwick
