/*
 * Turns reminders into systemd user timers by running command line programs on a worker thread.
 * Schedule and CancelAllScheduled check and prepare on the calling thread, then queue a job, and
 * Work runs the jobs one by one in order. The mutex guards the queue and the busy and stopping
 * flags, while quitting_ is atomic because a running command reads it without the lock. Channels,
 * ids and the availability result have no lock, so those calls belong on one thread.
 */
#include "platform/DesktopLocalNotifications.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "platform/ProgramLauncher.h"

namespace Plumwick {

// The worker starts inside the initializer list, so worker_ has to stay the last member declared:
// everything Work touches must exist by then.
DesktopLocalNotifications::DesktopLocalNotifications(Programs programs, std::string icon)
    : programs_(std::move(programs)), icon_(std::move(icon)), worker_([this] { Work(); }) {}

DesktopLocalNotifications::~DesktopLocalNotifications() {
  {
    // Setting the flag under the lock keeps the worker from missing it between testing its
    // condition and going to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  quitting_ = true;
  wake_.notify_all();
  worker_.join();
}

void DesktopLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  if (std::find(channels_.begin(), channels_.end(), channel.id) == channels_.end()) channels_.push_back(channel.id);
}

bool DesktopLocalNotifications::Available() {
  // The programs are looked up once, so one installed later goes unnoticed by this object.
  if (checked_) return available_;
  checked_ = true;
  available_ = !ProgramLauncher::Resolve(programs_.systemdRun).empty() &&
               !ProgramLauncher::Resolve(programs_.systemctl).empty() &&
               !ProgramLauncher::Resolve(programs_.notifySend).empty();
  if (!available_)
    engine::Log::Info("Reminders are off: this desktop has no systemd-run, systemctl or notify-send");
  return available_;
}

std::vector<std::string> DesktopLocalNotifications::TimerCommand(const LocalNotification& notification,
                                                                 long long seconds,
                                                                 const std::string& notifySend) const {
  // A time already past, say -30 seconds, becomes 1. With --collect even a failed unit is
  // unloaded, which frees the fixed name for the next reminder.
  std::vector<std::string> command = {programs_.systemdRun, "--user", "--quiet", "--collect",
                                      std::string("--unit=") + UnitName,
                                      "--on-active=" + std::to_string(std::max(1LL, seconds)) + "s",
                                      "--timer-property=AccuracySec=1min",
                                      "--description=" + notification.title + " reminder"};
  // The user's manager may not know the session's display; the reminder needs it.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"})
    if (const char* value = std::getenv(name)) command.push_back(std::string("--setenv=") + name + "=" + value);
  // Everything from notifySend on is the command the timer runs when it fires.
  command.insert(command.end(), {notifySend, "--app-name=" + notification.title, "--icon=" + icon_,
                                 notification.title, notification.text});
  return command;
}

int DesktopLocalNotifications::Schedule(const LocalNotification& notification, const std::string& channelId) {
  // An unregistered channel or a missing program gives -1, and nothing is queued.
  if (std::find(channels_.begin(), channels_.end(), channelId) == channels_.end() || !Available()) return -1;
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(notification.fireTime - std::chrono::system_clock::now()).count();
  std::vector<std::string> command = TimerCommand(notification, seconds, ProgramLauncher::Resolve(programs_.notifySend));
  // The job owns its command, as the notification may be gone when the worker gets to it.
  Queue([this, command = std::move(command)] {
    // The unit name is fixed, so the earlier timer must go before a new one can take it.
    StopTimer();
    // A failure while quitting is not reported as a refusal, and a real refusal is logged once.
    if (ProgramLauncher::Run(command, ProgramLauncher::RunLimit, &quitting_) != 0 && !refusalLogged_ && !quitting_) {
      refusalLogged_ = true;
      engine::Log::Info("Reminders are off: the user's service manager did not take the reminder timer");
    }
  });
  // The id is returned before the job has run, so it means queued, not accepted by the service
  // manager.
  return nextId_++;
}

void DesktopLocalNotifications::CancelAllScheduled() {
  if (!Available()) return;
  Queue([this] { StopTimer(); });
}

void DesktopLocalNotifications::StopTimer() const {
  const std::string unit = UnitName;
  // The result is ignored, because having no timer to stop is an ordinary case.
  ProgramLauncher::Run({programs_.systemctl, "--user", "stop", unit + ".timer", unit + ".service"}, ProgramLauncher::RunLimit,
                       &quitting_);
}

void DesktopLocalNotifications::Queue(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void DesktopLocalNotifications::Flush() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: Work removes a job before running it, and busy_ covers that gap.
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void DesktopLocalNotifications::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, with nothing left to run
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    // Unlocked while the job runs, so Queue does not hold up its caller for the length of a
    // command.
    lock.unlock();
    job();
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace Plumwick
