#pragma once
// Runs a program (the app binary, a virtual X server) as a child process, for the tests that
// drive the program from outside.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Starts args[0] (looked up in PATH) with the extra "NAME=value" environment entries.
inline pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
  pid_t pid = fork();
  if (pid == 0) {
    for (auto& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// The exit status, or -1 when it ended by a signal.
inline int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A child program whose output comes through a pipe: its lines as they come, and the end of
// it. The child is killed (and reaped) when this ends, if it still runs.
class PipedChild {
 public:
  PipedChild() = default;
  PipedChild(pid_t pid, int readFd) : pid_(pid), fd_(readFd) {}
  ~PipedChild() {
    Kill();
    if (fd_ >= 0) close(fd_);
  }
  PipedChild(const PipedChild&) = delete;
  PipedChild& operator=(PipedChild&& other) noexcept {
    std::swap(pid_, other.pid_);
    std::swap(fd_, other.fd_);
    std::swap(buffer_, other.buffer_);
    return *this;
  }

  bool started() const { return pid_ > 0 && fd_ >= 0; }
  int fd() const { return fd_; }
  // The next whole line; none when the child closed the pipe or the deadline passed.
  std::optional<std::string> NextLine(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
      if (const size_t end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      pollfd p{fd_, POLLIN, 0};
      if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) return std::nullopt;
      char chunk[4096];
      const ssize_t n = read(fd_, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  std::string buffer_;
};

}  // namespace testsupport
