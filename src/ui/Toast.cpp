#include "ui/Theme.h"
#include "ui/Toast.h"

#include <algorithm>

#include "common/SettingsKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

constexpr int kSortingOrder = 1000;  // above the share chooser and every scene canvas
constexpr float kFadeInSeconds = 0.2f, kFadeOutSeconds = 0.3f;
// Low at the bottom edge, under the panels' buttons: a message about a tap never hides the
// buttons and labels beside the one tapped.
constexpr float kBottom = 40;

// The banner's room, in the units of the toast's canvas.
float BannerRoom(const engine::ui::RectTransform& canvas) {
  const float pixels = SettingsKeys::ReadStored(SettingsKeys::BannerHeight, SettingsKeys::BannerHeightLimits);
  const float height = canvas.rect().height;
  const int screen = engine::Screen::height();
  return pixels > 0 && height > 0 && screen > 0 ? pixels * height / static_cast<float>(screen) : 0;
}

}  // namespace

Toast* Toast::Show(const std::string& message, float seconds, const std::string& icon) {
  if (Toast* showing = current_.get()) engine::Object::Destroy(showing->gameObject());
  engine::Object* root = UiFactory::Canvas("Toast", kSortingOrder, false);
  auto* group = root->AddComponent<engine::ui::CanvasGroup>();
  group->alpha = 0;
  group->interactable = false;
  group->blocksRaycasts = false;
  engine::ui::Image* panel =
      UiFactory::Image(root, "Panel", Place::At({0.5f, 0}, {0.5f, 0}, {0, kBottom}, {820, 130}), nullptr, Theme::ToastPanel);
  if (icon.empty()) {
    UiFactory::Label(panel->gameObject(), "Message", Place::Centered({760, 100}), message, 48, engine::Color::white());
  } else {
    UiFactory::Icon(panel->gameObject(), "Icon", icon, Place::At({0, 0.5f}, {0, 0.5f}, {20, 0}, {110, 110}));
    UiFactory::Label(panel->gameObject(), "Message", Place::Centered({640, 100}, {60, 0}), message, 48,
                     engine::Color::white());
  }
  auto* toast = root->AddComponent<Toast>();
  toast->message_ = message;
  toast->seconds_ = std::max(seconds, kFadeInSeconds + kFadeOutSeconds);
  toast->group_ = group;
  toast->panel_ = panel->rectTransform();
  toast->Lift();
  current_ = toast;
  // The fade runs in Update: frames keep coming until the toast is gone.
  if (engine::Engine::Exists()) engine::Engine::Current().RequestFrames(toast->seconds_);
  return toast;
}

void Toast::Update() {
  engine::Engine::Current().RequestFrames();  // fades in and out by itself
  age_ += engine::Time::unscaledDeltaTime;
  if (age_ >= seconds_) {
    engine::Object::Destroy(gameObject());
    return;
  }
  if (group_) group_->alpha = std::min({1.f, age_ / kFadeInSeconds, (seconds_ - age_) / kFadeOutSeconds});
  Lift();
}

// Every frame: the banner may come, go or change height while the toast shows.
void Toast::Lift() {
  if (panel_)
    if (const auto* canvas = gameObject()->GetComponent<engine::ui::RectTransform>())
      panel_->SetAnchoredPositionY(kBottom + BannerRoom(*canvas));
}

}  // namespace Plumwick
