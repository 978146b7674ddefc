#include "platform/DesktopLinkOpener.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Plumwick {
namespace {

bool IsExecutable(const std::string& path) { return !path.empty() && ::access(path.c_str(), X_OK) == 0; }

// Starts program with one argument in a grandchild process, so the app never waits for it
// and leaves no zombie. Only async-signal-safe calls run between fork and exec.
bool Launch(const std::string& program, const std::string& argument) {
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    if (::fork() == 0) {
      ::setsid();
      ::execv(program.c_str(), argv);
      ::_exit(127);
    }
    ::_exit(0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

DesktopLinkOpener::DesktopLinkOpener(LinkPolicy policy, std::string launcher)
    : policy_(std::move(policy)), launcher_(std::move(launcher)) {}

std::string DesktopLinkOpener::ResolveLauncher() const {
  if (launcher_.find('/') != std::string::npos) return IsExecutable(launcher_) ? launcher_ : "";
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (folder.empty()) continue;
    if (std::string candidate = folder + "/" + launcher_; IsExecutable(candidate)) return candidate;
  }
  return "";
}

bool DesktopLinkOpener::Open(const std::string& link) {
  if (!policy_.Allows(link)) {
    engine::Log::Warn("Link refused: " + link);
    return false;
  }
  const std::string program = ResolveLauncher();
  if (program.empty() || !Launch(program, link)) {
    engine::Log::Warn("No handler for link: " + link);
    return false;
  }
  engine::Log::Info("Opened link: " + link);
  return true;
}

}  // namespace Plumwick
