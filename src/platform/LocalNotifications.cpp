/*
 * Keeps the notifications of the run behind a pointer that falls back to a do-nothing object, so
 * Current() can be used before anything is installed and again after SetCurrent(nullptr).
 */
#include "platform/LocalNotifications.h"

namespace Plumwick {
namespace {

class NullNotifications : public LocalNotifications {
 public:
  void RegisterChannel(const NotificationChannel&) override {}
  // No reminder exists, so the id is -1, as RecordingLocalNotifications answers for an
  // unregistered channel.
  int Schedule(const LocalNotification&, const std::string&) override { return -1; }
  NotificationStatus StatusOf(int) override { return NotificationStatus::Unknown; }
  void CancelAllScheduled() override {}
  void CancelAllDisplayed() override {}
  std::vector<LocalNotification> Displayed() override { return {}; }
};

NullNotifications g_null;
LocalNotifications* g_current = &g_null;

}  // namespace

LocalNotifications& LocalNotifications::Current() { return *g_current; }

void LocalNotifications::SetCurrent(LocalNotifications* notifications) {
  g_current = notifications ? notifications : &g_null;
}

}  // namespace Plumwick
