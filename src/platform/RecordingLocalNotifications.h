#pragma once
// Test double (and the headless runs' notifications): keeps the channels, the pending
// reminders and the shown ones in memory, as a phone would, so that nothing is ever
// scheduled on the machine a test runs on. Shown() moves a due reminder to the shown list.
#include <algorithm>
#include <map>

#include "platform/LocalNotifications.h"

namespace Plumwick {

class RecordingLocalNotifications : public LocalNotifications {
 public:
  struct Pending {
    int id;
    std::string channelId;
    LocalNotification notification;
  };

  void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
  int Schedule(const LocalNotification& notification, const std::string& channelId) override {
    if (!channels.count(channelId)) return -1;
    pending.push_back({nextId_, channelId, notification});
    return nextId_++;
  }
  NotificationStatus StatusOf(int id) override {
    const bool waiting = std::any_of(pending.begin(), pending.end(), [id](const Pending& p) { return p.id == id; });
    return waiting ? NotificationStatus::Scheduled : NotificationStatus::Unknown;
  }
  void CancelAllScheduled() override { pending.clear(); }
  void CancelAllDisplayed() override { shown.clear(); }
  std::vector<LocalNotification> Displayed() override { return shown; }

  // The system's clock reaching `now`: due reminders are shown.
  void Show(std::chrono::system_clock::time_point now) {
    for (auto it = pending.begin(); it != pending.end();) {
      if (it->notification.fireTime > now) { ++it; continue; }
      shown.push_back(it->notification);
      it = pending.erase(it);
    }
  }

  std::map<std::string, NotificationChannel> channels;
  std::vector<Pending> pending;
  std::vector<LocalNotification> shown;

 private:
  int nextId_ = 1;
};

}  // namespace Plumwick
