// The desktop's reminders: each start of the app leaves exactly one timer of the user's
// service manager pending, 24 hours ahead, whose command shows our reminder; the texts
// reach the programs as single arguments; a desktop without the programs gets one log line.
// The service manager is played by small fake programs that keep their timers as files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "platform/DesktopLocalNotifications.h"
#include "platform/ProgramLauncher.h"
#include "platform/RecordingLocalNotifications.h"
#include "shell/widgets/Notification.h"
#include "support/TestPaths.h"
#include "PlatformFiles.h"

using namespace Plumwick;
using namespace platformtest;

namespace {

// systemd-run refuses a unit name that is taken, as the real one does; systemctl stop
// removes the timer. Each records one argument per line.
class FakeServiceManager {
 public:
  FakeServiceManager() {
    WriteFile(bin() / "systemd-run",
              "#!/bin/sh\nunit=''\nfor a in \"$@\"; do case \"$a\" in --unit=*) unit=\"${a#--unit=}\";; esac; done\n"
              "[ -e \"" + units().string() + "/$unit\" ] && exit 1\n"
              "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + units().string() + "/$unit\"\n");
    WriteFile(bin() / "systemctl",
              "#!/bin/sh\nfor a in \"$@\"; do case \"$a\" in *.timer) rm -f \"" + units().string() +
                  "/${a%.timer}\";; esac; done\n");
    WriteFile(bin() / "notify-send", "#!/bin/sh\n");
    for (const char* p : {"systemd-run", "systemctl", "notify-send"})
      fs::permissions(bin() / p, fs::perms::owner_all);
    fs::create_directories(units());
  }
  DesktopLocalNotifications::Programs programs() const {
    return {(bin() / "systemd-run").string(), (bin() / "systemctl").string(), (bin() / "notify-send").string()};
  }
  std::vector<fs::path> pending() const {
    std::vector<fs::path> timers;
    for (const auto& e : fs::directory_iterator(units())) timers.push_back(e.path());
    return timers;
  }
  static std::vector<std::string> Arguments(const fs::path& timer) {
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(timer));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  fs::path bin() const { return dir_.path() / "bin"; }
  fs::path units() const { return dir_.path() / "units"; }
  testsupport::TempDir dir_;
};

// One start of the app as far as the reminder goes: the scene that carries it starts, and
// its commands are not waited for.
void StartWithoutWaiting(DesktopLocalNotifications& desktop) {
  engine::Engine engine;
  LocalNotifications::SetCurrent(&desktop);
  engine::Object::Create("Notification")->AddComponent<Notification>()->NotificationMsg = Notification::Reminders();
  engine.BeginFrame(0.02f);
  engine.EndFrame();
  LocalNotifications::SetCurrent(nullptr);
}

// The same, then its commands have run.
void StartApp(DesktopLocalNotifications& desktop) {
  StartWithoutWaiting(desktop);
  desktop.Flush();
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(DesktopNotifications, TwoStartsLeaveOneReminderADayAhead) {
  FakeServiceManager manager;
  engine::Random::InitState(7);
  {
    DesktopLocalNotifications desktop(manager.programs());
    StartApp(desktop);
  }
  DesktopLocalNotifications desktop(manager.programs());
  StartApp(desktop);
  const auto timers = manager.pending();
  ASSERT_EQ(timers.size(), 1u);
  EXPECT_EQ(timers[0].filename(), DesktopLocalNotifications::UnitName);
  const auto args = FakeServiceManager::Arguments(timers[0]);
  EXPECT_TRUE(Contains(args, "--user"));
  // Scheduled a moment ago: a day ahead, less the seconds the run took.
  const bool dayAhead = Contains(args, "--on-active=86400s") || Contains(args, "--on-active=86399s");
  EXPECT_TRUE(dayAhead);
  ASSERT_GE(args.size(), 3u);
  EXPECT_EQ(args[args.size() - 2], "Plumwick Art");
  EXPECT_TRUE(Contains(Notification::Reminders(), args.back())) << args.back();
  EXPECT_TRUE(Contains(args, manager.programs().notifySend));
}

TEST(DesktopNotifications, TextsReachTheProgramAsOneArgumentEach) {
  FakeServiceManager manager;
  DesktopLocalNotifications desktop(manager.programs());
  desktop.RegisterChannel({"channel_id", "Notifications Channel", 3, "Reminder notifications"});
  const std::string text = "Paint \"today\"; $(touch /tmp/x) & `id` 'ok'\tdone";
  EXPECT_GT(desktop.Schedule({"Plumwick Art", text, std::chrono::system_clock::now() + std::chrono::hours(1)},
                             "channel_id"),
            0);
  EXPECT_LT(desktop.Schedule({"Plumwick Art", "x", std::chrono::system_clock::now()}, "no such channel"), 0);
  desktop.Flush();
  ASSERT_EQ(manager.pending().size(), 1u);
  EXPECT_EQ(FakeServiceManager::Arguments(manager.pending()[0]).back(), text);
  desktop.CancelAllScheduled();
  desktop.Flush();
  EXPECT_TRUE(manager.pending().empty());
}

TEST(DesktopNotifications, WithoutTheProgramsOneLogLineAndNothingElse) {
  LogLines log;
  DesktopLocalNotifications desktop({"no-such-systemd-run", "no-such-systemctl", "no-such-notify-send"});
  StartApp(desktop);
  StartApp(desktop);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(log.Has("Reminders are off: this desktop has no systemd-run, systemctl or notify-send"));
}

// A helper that never ends is stopped at its limit with what it started, and gives -1.
TEST(ProgramLauncherRun, AProgramThatHangsIsStoppedWithWhatItStarted) {
  testsupport::TempDir dir;
  const fs::path pids = dir.path() / "pids";
  WriteFile(dir.path() / "hang", "#!/bin/sh\nsleep 1000 &\necho $$ $! > " + pids.string() + "\nwait\n");
  fs::permissions(dir.path() / "hang", fs::perms::owner_all);
  LogLines log;
  EXPECT_EQ(ProgramLauncher::Run({(dir.path() / "hang").string()}, std::chrono::milliseconds(300)), -1);
  EXPECT_TRUE(log.Has((dir.path() / "hang").string() + " did not finish within 300 ms and was stopped"));
  std::istringstream in(ReadFile(pids));
  pid_t shell = 0, sleeper = 0;
  ASSERT_TRUE(in >> shell >> sleeper);
  // Gone, or a zombie waiting for a reaper: neither runs any more (a killed process may take
  // a moment to end on a busy machine).
  for (pid_t pid : {shell, sleeper}) {
    auto ended = [&] {
      const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
      return stat.empty() || stat.find(") Z ") != std::string::npos;
    };
    for (int i = 0; i < 200 && !ended(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(ended()) << "pid " << pid << " still runs";
  }
}

TEST(DesktopNotifications, QuittingStopsAServiceManagerThatHangs) {
  testsupport::TempDir dir;
  for (const char* p : {"systemd-run", "systemctl", "notify-send"}) {
    WriteFile(dir.path() / p, "#!/bin/sh\nexec sleep 1000\n");
    fs::permissions(dir.path() / p, fs::perms::owner_all);
  }
  const auto started = std::chrono::steady_clock::now();
  {
    DesktopLocalNotifications desktop(
        {(dir.path() / "systemd-run").string(), (dir.path() / "systemctl").string(), (dir.path() / "notify-send").string()});
    StartWithoutWaiting(desktop);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the first command is running
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3)) << "quitting waited for the helper";
}

// The rule of the reminder itself, on the double: a message from the list, the old shown
// ones taken away, one pending however often the scene starts.
TEST(ReminderNotification, EachStartReplacesThePendingReminder) {
  RecordingLocalNotifications phone;
  phone.shown.push_back({"Plumwick Art", "yesterday's", {}});
  for (int start = 0; start < 3; ++start) {
    engine::Engine engine;
    LocalNotifications::SetCurrent(&phone);
    auto* reminder = engine::Object::Create("Notification")->AddComponent<Notification>();
    reminder->NotificationMsg = {"Come and paint!"};
    engine.BeginFrame(0.02f);
    engine.EndFrame();
    LocalNotifications::SetCurrent(nullptr);
  }
  EXPECT_TRUE(phone.shown.empty());
  ASSERT_EQ(phone.pending.size(), 1u);
  EXPECT_EQ(phone.pending[0].channelId, "channel_id");
  EXPECT_EQ(phone.channels.at("channel_id").description, "Reminder notifications");
  EXPECT_EQ(phone.pending[0].notification.text, "Come and paint!");
  const auto ahead = phone.pending[0].notification.fireTime - std::chrono::system_clock::now();
  EXPECT_GT(ahead, std::chrono::hours(23) + std::chrono::minutes(59));
  EXPECT_LE(ahead, std::chrono::hours(24));
}

}  // namespace
