/*
 * Schedules one reminder with a randomly picked text, HoursAhead hours after the start, and clears
 * the reminders already on display.
 */
#include "shell/widgets/Notification.h"

#include <chrono>

#include "engine/core/Random.h"
#include "platform/AppIdentity.h"
#include "platform/LocalNotifications.h"

namespace Plumwick {

std::vector<std::string> Notification::Reminders() {
  return {"Your crayons miss you! Come and color a picture.",
          "A new day, a new masterpiece. What will you paint today?",
          "The glow pens are ready to shine!",
          "Fireworks are waiting for your sky. Come and draw some!",
          "Can you find all the pairs today?"};
}

void Notification::Start() {
  // Also keeps the random pick below from indexing an empty list.
  if (NotificationMsg.empty()) return;
  LocalNotifications& system = LocalNotifications::Current();
  system.CancelAllDisplayed();
  system.RegisterChannel({ChannelId, "Notifications Channel", 3, "Reminder notifications"});
  const LocalNotification reminder{
      AppIdentity::productName(),
      NotificationMsg[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(NotificationMsg.size())))],
      std::chrono::system_clock::now() + std::chrono::hours(HoursAhead)};
  const int id = system.Schedule(reminder, ChannelId);
  // Clears everything pending, including reminders from earlier runs and the one just made, then
  // schedules the same reminder again so that a single one remains.
  if (system.StatusOf(id) == NotificationStatus::Scheduled) {
    system.CancelAllScheduled();
    system.Schedule(reminder, ChannelId);
  }
}

}  // namespace Plumwick
