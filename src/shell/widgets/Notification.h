#pragma once
// The daily reminder: when its scene starts it takes away the app's notifications still
// shown, registers the channel "channel_id", and schedules one reminder 24 hours from now,
// titled with the product name, its text one of `NotificationMsg` at random. When the
// system reports it as scheduled, every scheduled reminder is cancelled and this one
// scheduled once more, so each start leaves exactly one pending reminder. Needs at least one
// message (with none it schedules nothing).
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Plumwick {

class Notification : public engine::Component {
 public:
  static constexpr const char* ChannelId = "channel_id";
  static constexpr int HoursAhead = 24;

  std::vector<std::string> NotificationMsg;

  // Our reminder texts, for the scene that places the reminder.
  static std::vector<std::string> Reminders();

 protected:
  void Start() override;
};

}  // namespace Plumwick
