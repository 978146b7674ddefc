// The app killed (SIGKILL) while it saves a painting, again and again: every time, the file
// on disk is the old painting or a new one, whole. Each run starts the real program on a
// picture whose painting is already saved, paints and saves over and over (the script sends
// the app to the background after every stroke), and is killed at a random moment in that
// loop.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/io/Files.h"
#include "engine/render/Png.h"
#include "support/Spawn.h"
#include "support/TestPaths.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A save cycle (a fill tap, then the save) takes about 60 ms, of which the write itself, from
// the temporary file to its rename, about 5: a hundred runs land several kills inside it.
constexpr int kRuns = 100;
constexpr int kAtOnce = 5;
constexpr int kLongestDelayMs = 70;
constexpr int kCanvas = 1032;  // the canvas side at 540 x 960
constexpr auto kStartTimeout = std::chrono::seconds(60);

// A script that paints and saves without end: fill taps in changing colours, each followed by
// a pause and resume (a save).
fs::path WriteScript(const fs::path& folder) {
  const fs::path script = folder / "paint_and_save.script";
  std::ofstream out(script);
  out << "wait 0.5\nclick Fill\n";
  const char* spots[] = {"0.05 0.05", "0.05 0.97", "0.5 0.16", "0.95 0.4", "0.5 0.6"};
  for (int i = 0; i < 600; ++i) {
    if (i % 5 == 0) out << "click ColorsParent/Color " << (i / 5) % 5 << "\n";
    out << "tap-in _CustomSize " << spots[i % 5] << "\npause\nresume\n";
  }
  return script;
}

// The program, its stderr read line by line.
class Child {
 public:
  Child(const fs::path& data, const fs::path& script, unsigned seed) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    const std::string dataArg = data.string(), scriptArg = script.string(), seedArg = std::to_string(seed);
    std::vector<std::string> args = {PLUMWICK_BINARY, "--headless", "--window", "540x960", "--fixed-dt", "0.02",
                                     "--seed", seedArg, "--data-dir", dataArg, "--select", "full:2",
                                     "--scene", "Coloring", "--script", scriptArg, "--quit-after", "100000",
                                     "--log-level", "debug"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, PLUMWICK_BINARY, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    process_ = testsupport::PipedChild(pid, pipeFds[0]);
  }

  bool started() const { return process_.started(); }
  int log() const { return process_.fd(); }
  // Reads until `count` lines holding text have come; false if the program ends or the
  // time runs out first.
  bool AwaitLines(const std::string& text, int count, Clock::time_point deadline) {
    while (count > 0) {
      const auto line = process_.NextLine(deadline);
      if (!line) return false;
      if (line->find(text) != std::string::npos) --count;
    }
    return true;
  }
  void Kill() { process_.Kill(); }

 private:
  testsupport::PipedChild process_;
};

// Whole: a readable PNG of the canvas size that ends with its IEND chunk.
bool Whole(const std::vector<uint8_t>& bytes) {
  static const uint8_t kEnd[] = {'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  if (bytes.size() < sizeof kEnd || !std::equal(std::begin(kEnd), std::end(kEnd), bytes.end() - sizeof kEnd))
    return false;
  engine::Image image;
  return engine::DecodePng(bytes, image) && image.width() == kCanvas && image.height() == kCanvas;
}

struct Outcome {
  bool started = false;
  bool whole = false;
  bool old = false;
  bool interrupted = false;  // a write's temporary file was left behind
};

// Waits until a temporary file of a write has been made `count` times in the watched folder,
// reading the program's log meanwhile so that it never stalls on a full pipe; false if the
// time runs out first.
bool AwaitTemporaryFiles(int watch, int log, int count, Clock::time_point deadline) {
  alignas(inotify_event) char events[4096];
  while (count > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd p[2] = {{watch, POLLIN, 0}, {log, POLLIN, 0}};
    if (left <= 0 || poll(p, 2, static_cast<int>(left)) <= 0) return false;
    if (p[1].revents & (POLLIN | POLLHUP)) {
      char chunk[4096];
      if (read(log, chunk, sizeof chunk) <= 0) return false;  // the program ended
    }
    if (!(p[0].revents & POLLIN)) continue;
    const ssize_t n = read(watch, events, sizeof events);
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      if (event->len && std::string_view(event->name).starts_with(".image_full_2.png.tmp")) --count;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return true;
}

// One run: the old painting in place, the program painting and saving, and killed. Odd runs
// kill at a random moment: just after the first fill (before or during the first save) or after
// a few saves, plus a random few milliseconds. Even runs kill the moment a save's temporary
// file appears, so that however fast or slow the machine, kills land inside writes.
Outcome KillWhileSaving(const fs::path& data, const fs::path& script, const std::vector<uint8_t>& old, unsigned seed) {
  const fs::path creations = data / "MyCreation", file = creations / "image_full_2.png";
  fs::create_directories(creations);
  engine::Files::WriteAllBytes(file.string(), old);
  std::mt19937 rng(seed);
  const int saves = std::uniform_int_distribution<int>(0, 3)(rng);
  const int delayMs = std::uniform_int_distribution<int>(0, kLongestDelayMs)(rng);
  const bool atWrite = seed % 2 == 0;
  const int watch = inotify_init1(IN_CLOEXEC);
  if (watch >= 0) inotify_add_watch(watch, creations.c_str(), IN_CREATE);

  Outcome outcome;
  {
    Child child(data, script, seed);
    const auto deadline = Clock::now() + kStartTimeout;
    if (atWrite) {
      outcome.started = child.started() && watch >= 0 && AwaitTemporaryFiles(watch, child.log(), saves + 1, deadline);
    } else {
      outcome.started = child.started() && (saves == 0 ? child.AwaitLines("Fill New Area", 1, deadline)
                                                       : child.AwaitLines("File Saved : ", saves, deadline));
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    }
    child.Kill();
  }
  if (watch >= 0) close(watch);
  const auto bytes = engine::Files::ReadAllBytes(file.string());
  outcome.whole = bytes && Whole(*bytes);
  outcome.old = bytes && *bytes == old;
  for (const auto& entry : fs::directory_iterator(creations))
    if (entry.path().filename().string().starts_with(".image_full_2.png.tmp")) outcome.interrupted = true;
  return outcome;
}

TEST(ArtworkKillTest, AKilledSaveLeavesTheOldPaintingOrANewOneWhole) {
  testsupport::TempDir root;
  const fs::path script = WriteScript(root.path());
  engine::Image oldPainting(kCanvas, kCanvas, {90, 160, 220, 255});
  const std::vector<uint8_t> old = engine::EncodePng(oldPainting);

  std::vector<Outcome> outcomes(kRuns);
  for (int first = 0; first < kRuns; first += kAtOnce) {
    std::vector<std::thread> batch;
    for (int i = first; i < std::min(kRuns, first + kAtOnce); ++i)
      batch.emplace_back([&, i] {
        outcomes[i] = KillWhileSaving(root.path() / ("run" + std::to_string(i)), script, old, static_cast<unsigned>(i + 1));
      });
    for (std::thread& t : batch) t.join();
  }

  int olds = 0, interrupted = 0;
  for (int i = 0; i < kRuns; ++i) {
    ASSERT_TRUE(outcomes[i].started) << "run " << i << ": the program did not get to painting";
    EXPECT_TRUE(outcomes[i].old || outcomes[i].whole) << "run " << i << ": a torn painting";
    olds += outcomes[i].old;
    interrupted += outcomes[i].interrupted;
  }
  std::printf("%d runs: %d left the old painting, %d a new one; %d were killed in the middle of a write\n", kRuns,
              olds, kRuns - olds, interrupted);
  EXPECT_GT(interrupted, 0) << "no kill landed inside a write; the loop tested nothing";
}

}  // namespace
