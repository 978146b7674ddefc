#pragma once
// The system's local notifications: a channel to post on, reminders scheduled for a time
// (shown by the system even when the app is not running), cancelling them, and the app's
// notifications the system is still showing. The app reaches it through Current(); the app
// installs the desktop one in a window, a headless run (tests, CI) the recording one.
#include <chrono>
#include <string>
#include <vector>

namespace Plumwick {

struct NotificationChannel {
  std::string id;
  std::string name;
  int importance = 3;  // the system's default importance
  std::string description;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::chrono::system_clock::time_point fireTime;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // An id for the new reminder on a registered channel.
  virtual int Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
  // What the system says of a scheduled reminder; Unknown when it cannot tell.
  virtual NotificationStatus StatusOf(int id) = 0;
  virtual void CancelAllScheduled() = 0;
  // Takes away the app's notifications the system still shows.
  virtual void CancelAllDisplayed() = 0;
  virtual std::vector<LocalNotification> Displayed() = 0;

  // The notifications of the run (a null one that does nothing when none is installed).
  static LocalNotifications& Current();
  // Installs one (not owned; it must outlive its use), or nullptr for the null one.
  static void SetCurrent(LocalNotifications* notifications);
};

}  // namespace Plumwick
