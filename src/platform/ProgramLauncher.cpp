#include "platform/ProgramLauncher.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Plumwick {
namespace {

bool IsExecutable(const std::string& path) { return !path.empty() && ::access(path.c_str(), X_OK) == 0; }


// Built before a fork: only async-signal-safe calls may run between fork and exec.
std::vector<char*> Arguments(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  // The pointers borrow from command, which must stay alive and unchanged until the exec. execv
  // takes non-const pointers but does not write through them.
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  return argv;
}

int Await(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    // A signal can interrupt the wait; giving up then would leave the child unreaped.
    if (errno != EINTR) return -1;
  }
  // A program ended by a signal has no exit status and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What the child wrote so far, read without waiting; past the limit it is read and dropped,
// so that a talkative child never blocks on a full pipe.
void Drain(int from, std::string* output) {
  if (from < 0) return;
  char buffer[1024];
  for (ssize_t n; (n = ::read(from, buffer, sizeof buffer)) > 0;) {
    const size_t room = ProgramLauncher::OutputLimit - std::min(output->size(), ProgramLauncher::OutputLimit);
    output->append(buffer, std::min(room, static_cast<size_t>(n)));
  }
}

// The exit status once the child ends by itself within the limit; else its process group is
// killed and reaped, and -1.
int AwaitWithin(pid_t child, const std::string& program, std::chrono::milliseconds limit,
                const std::atomic<bool>* abandon, int outputFd, std::string* output) {
  constexpr auto kPoll = std::chrono::milliseconds(5);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    Drain(outputFd, output);
    int status = 0;
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) {
      Drain(outputFd, output);
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (done < 0 && errno != EINTR) return -1;
    const bool abandoned = abandon && abandon->load();
    if (abandoned || std::chrono::steady_clock::now() >= deadline) {
      ::kill(-child, SIGKILL);
      ::kill(child, SIGKILL);
      Await(child);
      engine::Log::Warn(program + (abandoned ? " was stopped: the app is quitting"
                                             : " did not finish within " + std::to_string(limit.count()) +
                                                   " ms and was stopped"));
      return -1;
    }
    std::this_thread::sleep_for(kPoll);
  }
}

}  // namespace

std::string ProgramLauncher::Resolve(const std::string& program) {
  if (program.find('/') != std::string::npos) return IsExecutable(program) ? program : "";
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    // An empty PATH entry traditionally means the current directory; it is skipped here.
    if (folder.empty()) continue;
    if (std::string candidate = folder + "/" + program; IsExecutable(candidate)) return candidate;
  }
  return "";
}

int ProgramLauncher::Run(const std::vector<std::string>& command, std::chrono::milliseconds limit,
                         const std::atomic<bool>* abandon, std::string* output) {
  if (output) output->clear();
  if (command.empty() || (abandon && abandon->load())) return -1;
  const std::string program = Resolve(command.front());
  if (program.empty()) return -1;
  std::vector<char*> argv = Arguments(command);
  const int quiet = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  int pipe[2] = {-1, -1};
  if (output && ::pipe2(pipe, O_CLOEXEC) != 0) pipe[0] = pipe[1] = -1;
  const int written = pipe[1] >= 0 ? pipe[1] : quiet;
  const pid_t child = ::fork();
  if (child < 0) {
    for (int fd : {quiet, pipe[0], pipe[1]})
      if (fd >= 0) ::close(fd);
    return -1;
  }
  if (child == 0) {
    ::setpgid(0, 0);  // its own group, so that a stop reaches what it started too
    if (quiet >= 0) ::dup2(quiet, STDIN_FILENO);
    if (written >= 0) {
      ::dup2(written, STDOUT_FILENO);
      ::dup2(written, STDERR_FILENO);
    }
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  for (int fd : {quiet, pipe[1]})
    if (fd >= 0) ::close(fd);
  if (pipe[0] >= 0) ::fcntl(pipe[0], F_SETFL, O_NONBLOCK);
  ::setpgid(child, child);  // also here: the child may not have run yet when a stop comes
  const int status = AwaitWithin(child, program, limit, abandon, pipe[0], output);
  if (pipe[0] >= 0) ::close(pipe[0]);
  return status;
}

bool ProgramLauncher::Launch(const std::vector<std::string>& command) {
  if (command.empty()) return false;
  const std::string program = Resolve(command.front());
  if (program.empty()) return false;
  std::vector<char*> argv = Arguments(command);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    // The middle process exits at once, so the program is orphaned and adopted by the system,
    // which reaps it. The parent's wait below is therefore short.
    if (::fork() == 0) {
      ::setsid();
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    ::_exit(0);
  }
  return Await(child) == 0;
}

}  // namespace Plumwick
