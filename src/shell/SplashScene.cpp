/*
 * Builds the splash from back to front: background, sparkles, logo, then the progress bar, since
 * later siblings draw over earlier ones. The two large pictures arrive in the background, and
 * SplashManager gets the bar's fill to animate and the home scene's warm-up to run during its
 * closing wait.
 */
#include "shell/SplashScene.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "shell/AsyncPicture.h"
#include "shell/CoverFit.h"
#include "shell/HomeScene.h"
#include "shell/SplashManager.h"
#include "shell/widgets/FrameRateManager.h"
#include "shell/widgets/Notification.h"
#include "ui/MenuScenery.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

using engine::Vec2;

// A picture read in the background, so that the first frame comes at once.
engine::ui::Image* LatePicture(engine::Object* parent, const std::string& name, const Place& place,
                               const std::string& path, bool share) {
  // Clear colour and no sprite: nothing shows until AsyncPicture has its picture, instead of a
  // plain white box.
  auto* image = UiFactory::Image(parent, name, place, nullptr, engine::Color::clear());
  auto* picture = image->gameObject()->AddComponent<AsyncPicture>();
  picture->path = path;
  picture->share = share;
  return image;
}

// A pill-shaped bar: a white track, the fill (a plain filled image), and a white frame over
// the fill's square ends so that the bar reads as one rounded shape.
engine::ui::Image* ProgressBar(engine::Object* parent) {
  constexpr Vec2 size{720, 76};
  // The inset leaves a fill of 692 x 48 inside the 720 x 76 track (14 off each side). The track's
  // corner radius is 76 / 2 = 38 and the frame's is 48 / 2 = 24, so both ends are half circles.
  constexpr float inset = 14;
  auto* track = UiFactory::Image(parent, "ProgressBar", Place::At({0.5f, 0.22f}, {0.5f, 0.5f}, {}, size),
                                 Shapes::RoundedRect(), Theme::White, size.y / 2);
  UiFactory::Shadow(parent, Place::At({0.5f, 0.22f}, {0.5f, 0.5f}, {}, size), size.y / 2, 0.18f);
  // The shadow was added after the track and would draw over it; this moves the track back on top.
  track->gameObject()->SetAsLastSibling();
  auto* fill = UiFactory::Image(track->gameObject(), "fill", Place::Fill(inset), nullptr, Theme::Pink);
  fill->SetType(engine::ui::Image::Type::Filled);
  fill->SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
  // Starts with a sliver, 0.04 of 692 or about 28 units, so the bar is visible before the tween
  // moves it.
  fill->SetFillAmount(0.04f);
  UiFactory::Image(track->gameObject(), "Frame", Place::Fill(inset), Shapes::Frame(), Theme::White,
                   (size.y - 2 * inset) / 2);
  return fill;
}

}  // namespace

void BuildSplashScene(engine::Scene&) {
  MenuScenery::Camera(Theme::SkyBottom);
  engine::Object* canvas = UiFactory::Canvas("Canvas", 0, true);
  auto* background = LatePicture(canvas, "Background", Place::Fill(), "ui/splash_bg.png", false);
  // Width over height of a portrait picture, 0.5625.
  background->gameObject()->AddComponent<CoverFit>()->aspect = 1080.f / 1920.f;
  MenuScenery::Sparkles(canvas, 7, Theme::White.WithAlpha(0.9f));
  auto* logo = LatePicture(canvas, "Logo", Place::At({0.5f, 0.58f}, {0.5f, 0.5f}, {}, {940, 470}), "ui/logo.png", true);
  // The 940 x 470 box is only a limit: a logo that is not 2:1 is fitted inside it, not stretched.
  logo->SetPreserveAspect(true);
  MenuScenery::Breathe(logo->gameObject());
  engine::ui::Image* fill = ProgressBar(canvas);
  engine::Object::Create("FrameRateManager")->AddComponent<FrameRateManager>();
  engine::Object::Create("Notification")->AddComponent<Notification>()->NotificationMsg = Notification::Reminders();
  auto* splash = engine::Object::Create("SplashManager")->AddComponent<SplashManager>();
  splash->fill = fill;
  splash->WhileWaiting = WarmUpHomeScene;
}

}  // namespace Plumwick
