#pragma once
// Reminders on a Linux desktop: each one is a transient timer of the user's service manager
// that runs notify-send when it fires, so it reminds even when the app is closed (and after
// the app restarted; not after the user logged out, unless the user's manager lingers).
// Every program is started by fork and exec with separate arguments, never a shell.
//
// One reminder is pending at a time: the timer has a fixed unit name, and scheduling first
// stops the one before. The commands run in order on a worker thread, so the frame never
// waits for them; each may take a few seconds at most (ProgramLauncher::RunLimit). Quitting
// never waits for them: the destructor stops the one running and drops those queued (the
// next start schedules its reminder again). Where systemd-run, systemctl or
// notify-send is missing, or the user's service manager refuses the timer, one log line says
// so and nothing else happens. The desktop cannot tell what it shows or whether a timer is
// still pending: StatusOf is Unknown, Displayed is empty, CancelAllDisplayed does nothing.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/LocalNotifications.h"

namespace Plumwick {

class DesktopLocalNotifications : public LocalNotifications {
 public:
  struct Programs {
    std::string systemdRun = "systemd-run";
    std::string systemctl = "systemctl";
    std::string notifySend = "notify-send";
  };
  static constexpr const char* UnitName = "plumwick-reminder";

  DesktopLocalNotifications() : DesktopLocalNotifications(Programs{}) {}
  explicit DesktopLocalNotifications(Programs programs, std::string icon = "art.plumwick.kids");
  ~DesktopLocalNotifications() override;
  DesktopLocalNotifications(const DesktopLocalNotifications&) = delete;

  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(const LocalNotification& notification, const std::string& channelId) override;
  NotificationStatus StatusOf(int) override { return NotificationStatus::Unknown; }
  void CancelAllScheduled() override;
  void CancelAllDisplayed() override {}
  std::vector<LocalNotification> Displayed() override { return {}; }

  // Waits until every queued command has run.
  void Flush();

  // The command that schedules a reminder `seconds` from now (notify-send given by path).
  std::vector<std::string> TimerCommand(const LocalNotification& notification, long long seconds,
                                        const std::string& notifySend) const;

 private:
  bool Available();
  void Queue(std::function<void()> job);
  void Work();
  void StopTimer() const;

  Programs programs_;
  std::string icon_;
  std::vector<std::string> channels_;
  bool checked_ = false, available_ = false;
  int nextId_ = 1;

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false, stopping_ = false;
  std::atomic<bool> quitting_{false};  // read by the running command's wait
  bool refusalLogged_ = false;  // worker thread only
  std::thread worker_;
};

}  // namespace Plumwick
