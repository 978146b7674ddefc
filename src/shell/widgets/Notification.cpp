/*
 * Schedules one local reminder at Start, with its text drawn from NotificationMsg; Reminders()
 * supplies translated texts for such a list, but Start does not call it, so the list must be
 * filled beforehand.
 */
#include "shell/widgets/Notification.h"

#include <chrono>

#include "common/Translate.h"
#include "engine/core/Random.h"
#include "platform/AppIdentity.h"
#include "platform/LocalNotifications.h"

namespace Plumwick {

std::vector<std::string> Notification::Reminders() {
  return {_("Your crayons miss you! Come and color a picture."),
          _("A new day, a new masterpiece. What will you paint today?"),
          _("The glow pens are ready to shine!"),
          _("Fireworks are waiting for your sky. Come and draw some!"),
          _("Can you find all the pairs today?")};
}

void Notification::Start() {
  // Checked before anything else, so an empty list leaves shown and scheduled notifications as
  // they were.
  if (NotificationMsg.empty()) return;
  LocalNotifications& system = LocalNotifications::Current();
  system.CancelAllDisplayed();
  system.RegisterChannel({ChannelId, _("Notifications Channel"), 3, _("Reminder notifications")});
  // Built once, so the second Schedule below carries the same text and time as the first.
  const LocalNotification reminder{
      AppIdentity::productName(),
      NotificationMsg[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(NotificationMsg.size())))],
      std::chrono::system_clock::now() + std::chrono::hours(HoursAhead)};
  const int id = system.Schedule(reminder, ChannelId);
  if (system.StatusOf(id) == NotificationStatus::Scheduled) {
    system.CancelAllScheduled();
    system.Schedule(reminder, ChannelId);
  }
}

}  // namespace Plumwick
