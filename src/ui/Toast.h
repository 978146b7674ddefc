#pragma once
// A short message shown over the whole app, the way a phone shows a toast: it fades in at
// the bottom of the screen, stays, fades out and removes itself, `seconds` after it was
// shown. It runs on unscaled time, so a paused game still shows it to its end. Only one
// shows at a time: a new toast replaces the one showing. It never takes a tap.
//
// An icon (ui/icons/<name>.png) beside the message tells a child who cannot read it what
// happened.
//
// It sits above the banner's room ("BannerHeight"), so a banner never hides it.
//
// Objects: "Toast" (its own overlay canvas) / "Panel" / "Icon" (with an icon), "Message".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace Plumwick {

class Toast : public engine::Component {
 public:
  static constexpr float LongSeconds = 3.5f;  // as long as a phone's long toast

  static Toast* Show(const std::string& message, float seconds, const std::string& icon = "");
  // The toast showing now, or null.
  static Toast* current() { return current_.get(); }

  const std::string& message() const { return message_; }
  float seconds() const { return seconds_; }

 protected:
  void Update() override;

 private:
  void Lift();

  static inline engine::Ref<Toast> current_;
  std::string message_;
  float seconds_ = 2;
  float age_ = 0;
  engine::Ref<engine::ui::CanvasGroup> group_;
  engine::Ref<engine::ui::RectTransform> panel_;
};

}  // namespace Plumwick
