// Quitting as it happens outside the app: a reminder helper that hangs never keeps the app
// alive, and a SIGTERM in the middle of a script says what stopped it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/TestPaths.h"
#include "support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The program with PATH starting at `bin` (when given), the extra environment entries and
// stderr in a file.
pid_t StartApp(const std::vector<std::string>& extra, const fs::path& stderrFile, const std::string& bin = "",
               const std::vector<std::string>& env = {}) {
  std::vector<std::string> args = {PLUMWICK_BINARY, "--ads", "off"};
  args.insert(args.end(), extra.begin(), extra.end());
  const std::string path = bin.empty() ? std::getenv("PATH") : bin + ":" + std::getenv("PATH");
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("PATH", path.c_str(), 1);
    for (const std::string& entry : env) putenv(const_cast<char*>(entry.c_str()));
    const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(err, STDERR_FILENO);
    const int out = open("/dev/null", O_WRONLY);
    dup2(out, STDOUT_FILENO);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// The exit status once it ends within the time; nullopt (and the program killed) otherwise.
std::optional<int> AwaitExit(pid_t pid, std::chrono::seconds limit) {
  const auto end = Clock::now() + limit;
  while (Clock::now() < end) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return std::nullopt;
}

std::string Text(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteProgram(const fs::path& file, const std::string& text) {
  std::ofstream(file) << text;
  fs::permissions(file, fs::perms::owner_all);
}

// The service manager's programs never answer: the window's app still ends as soon as it is
// asked to.
TEST(Quit, AReminderHelperThatHangsNeverKeepsTheAppAlive) {
  if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
  testsupport::VirtualDisplay display("800x1000");
  ASSERT_FALSE(display.name().empty());
  testsupport::TempDir root;
  const fs::path bin = root.path() / "bin";
  fs::create_directories(bin);
  for (const char* program : {"systemd-run", "systemctl", "notify-send"}) WriteProgram(bin / program, "#!/bin/sh\nexec sleep 1000\n");
  const fs::path script = root.path() / "quit.script";
  std::ofstream(script) << "wait 2\nexpect-scene New\nquit\n";
  const pid_t app = StartApp({"--window", "540x960", "--data-dir", (root.path() / "data").string(), "--script", script.string(),
                              "--log-level", "debug"},
                             root.path() / "stderr.txt", bin.string(),
                             {display.Env(), "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software", "ASAN_OPTIONS=detect_leaks=0"});
  const auto status = AwaitExit(app, std::chrono::seconds(20));
  ASSERT_TRUE(status) << "still running 20 s after its script quit: " << Text(root.path() / "stderr.txt");
  EXPECT_EQ(*status, 0) << Text(root.path() / "stderr.txt");
}

TEST(Quit, ASigtermDuringAScriptSaysWhatStoppedIt) {
  testsupport::TempDir root;
  const fs::path script = root.path() / "long.script";
  std::ofstream(script) << "wait 600\n";
  const fs::path err = root.path() / "stderr.txt";
  const pid_t app = StartApp({"--headless", "--data-dir", (root.path() / "data").string(), "--script", script.string()}, err);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  kill(app, SIGTERM);
  const auto status = AwaitExit(app, std::chrono::seconds(20));
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 1);
  const std::string said = Text(err);
  EXPECT_NE(said.find("the script was stopped before its end: the app was asked to quit"), std::string::npos) << said;
  EXPECT_EQ(said.find("--quit-after"), std::string::npos) << said;
}

}  // namespace
