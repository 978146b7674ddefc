/*
 * Assembles a simple mode scene from a look: camera, gradient, sparkles, a centrepiece, the title
 * and a way home. The canvas children are created from back to front. The centrepiece is the
 * chosen glow picture if the look asks for it and one can be found, and otherwise a breathing
 * badge with the icon. The button and the back key both lead to the same HomeBack component.
 */
#include "shell/ModeScenes.h"

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "shell/BackKey.h"
#include "shell/CurtainOpener.h"
#include "shell/HomeBack.h"
#include "shell/ImageManager.h"
#include "shell/MenuScenery.h"
#include "shell/SetDisablePanel.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

// The glow picture the child chose, or none when the id is outside the glow list.
std::shared_ptr<engine::Texture> ChosenGlowPicture() {
  // Both run-long objects may be absent, for instance when a scene is opened directly without the
  // catalog; the scene then falls back to the badge.
  if (!ImageManager::instance || !SetDisablePanel::instance) return nullptr;
  const auto* glow = ImageManager::instance->GlowImage(SetDisablePanel::instance->SelectedImageID);
  return glow ? glow->GlowImage.texture() : nullptr;
}

void Centrepiece(engine::Object* canvas, const ModeSceneLook& look) {
  // A null picture stands for both cases, a look without a glow picture and a picture that could
  // not be found, so the badge code below serves both.
  auto picture = look.showsGlowPicture ? ChosenGlowPicture() : nullptr;
  if (picture) {
    auto* frame = UiFactory::Image(canvas, "Picture", Place::Centered({900, 900}, {0, 40}), Shapes::RoundedRect(),
                                   Theme::Night, Theme::CardRadius);
    auto* image = UiFactory::Rect(frame->gameObject(), "GlowImage", Place::Fill(30))->gameObject()->AddComponent<engine::ui::RawImage>();
    image->SetTexture(picture);
    image->raycastTarget = false;
    return;
  }
  auto* badge = UiFactory::Image(canvas, "Badge", Place::Centered({560, 560}, {0, 80}), Shapes::Disc(),
                                 engine::Color{1, 1, 1, 0.22f});
  UiFactory::Icon(badge->gameObject(), "Icon", look.icon, Place::Fill(90));
  MenuScenery::Breathe(badge->gameObject(), 0.05f, 1.2f);
}

}  // namespace

void BuildMinimalModeScene(engine::Scene&, const ModeSceneLook& look) {
  MenuScenery::Camera(look.background);
  engine::Object* canvas = UiFactory::Canvas("Canvas", 0, true);
  UiFactory::Image(canvas, "Background", Place::Fill(), Shapes::Gradient(UiFactory::Darker(look.background, 0.35f), look.background),
                   Theme::White);
  MenuScenery::Sparkles(canvas, 6, engine::Color{1, 1, 1, 0.6f});
  Centrepiece(canvas, look);
  UiFactory::Label(canvas, "Title", Place::At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -560}, {900, 160}), look.title, 110,
                   Theme::White);
  auto* back = UiFactory::RoundButton(canvas, "HomeBack",
                                     Place::At({0, 1}, {0, 1}, {Theme::Margin, -Theme::Margin}, {170, 170}),
                                     Theme::White, "home", nullptr, nullptr);
  auto* home = back->gameObject()->AddComponent<HomeBack>();
  back->onClick.AddListener([home] { home->HomeBackButton(); }, home);
  // The key handler holds a Ref and tests it, so a back key that arrives after the component is
  // destroyed does nothing.
  back->gameObject()->AddComponent<BackKey>()->leave = [home = engine::Ref<HomeBack>(home)] {
    if (home) home->HomeBackButton();
  };
  engine::Object::Create("Curtain")->AddComponent<CurtainOpener>();
}

}  // namespace Plumwick
