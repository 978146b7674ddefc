/*
 * Builds the home scene's object tree once and wires up what keeps it running. The canvas and safe
 * area come first, then the GameManager; a HomeSceneBuilder fills the safe area and canvas and
 * stores the parts it makes in the GameManager. After that ResponsiveLayout calls back into the
 * builder to place things for a given size, and BackKey asks the GameManager to close what is on
 * top. A separate warm-up asks for fonts, logo and icons ahead of time.
 */
#include "shell/HomeScene.h"

#include <filesystem>

#include "common/BackKey.h"
#include "common/CoinManager.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/LinkPolicy.h"
#include "share/ShareManager.h"
#include "shell/GameManager.h"
#include "shell/HomeSceneBuilder.h"
#include "ui/Activities.h"
#include "ui/MenuScenery.h"
#include "ui/ResponsiveLayout.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

std::string PrivacyPageLink() {
  std::error_code ec;
  // The overload with an error code reports a failure instead of throwing, and the link is then
  // left empty.
  const auto page = std::filesystem::absolute(engine::Resources::PathOf("privacy/privacy.html"), ec);
  return ec ? std::string() : LinkPolicy::FileLink(page.lexically_normal().string());
}

// Besides the activities' own.
constexpr const char* kHomeIcons[] = {"settings", "rate", "moregames", "coin", "back", "lock", "ad", "printer"};

}  // namespace

void WarmUpHomeScene() {
  // The results are dropped, so the gain rests on fonts, picture and sprites being kept for the
  // next request.
  engine::ui::Font::Default();
  engine::ui::Font::DefaultBold();
  UiFactory::Picture("ui/logo.png");
  for (const Activity& activity : Activities()) UiFactory::IconSprite(activity.icon);
  for (const char* icon : kHomeIcons) UiFactory::IconSprite(icon);
}

void BuildHomeScene(engine::Scene&) {
  MenuScenery::Camera(Theme::SkyBottom);
  engine::Object* canvas = UiFactory::Canvas("Canvas", 0, true);
  auto* layout = canvas->AddComponent<ResponsiveLayout>();
  UiFactory::Image(canvas, "Background", Place::Fill(), Shapes::Gradient(Theme::SkyBottom, Theme::SkyTop),
                   Theme::White);
  MenuScenery::Sparkles(canvas, 9, Theme::White.WithAlpha(0.85f));
  auto* safeArea = UiFactory::Rect(canvas, "SafeArea", Place::Fill());

  // The picture lists print pages to colour in.
  engine::Object::Create("ShareManager")->AddComponent<ShareManager>();
  engine::Object* controller = engine::Object::Create("GameManager");
  auto* game = controller->AddComponent<GameManager>();
  game->canvas = canvas->GetComponent<engine::ui::RectTransform>();
  game->SafeAreas = {safeArea};
  game->UrlPrivacyPolicy = PrivacyPageLink();
  game->ImageTemplate = HomeSceneBuilder::EntryTemplate(false);
  game->EmptyImageTemplate = HomeSceneBuilder::EntryTemplate(false);
  game->GlowImageTemplate = HomeSceneBuilder::EntryTemplate(true);

  // Shared, because the layout callback below keeps its own copy and uses the builder after this
  // function has returned.
  auto builder = std::make_shared<HomeSceneBuilder>(*canvas, *safeArea, *game);
  builder->MainPage();
  builder->Lists();
  engine::ui::Text* coins = builder->CoinCounter();
  builder->Panels();
  controller->AddComponent<CoinManager>()->CoinTexts = {coins};
  // Escape closes a panel or goes back from a list; on the main page it does nothing.
  controller->AddComponent<BackKey>()->closeTop = [game = engine::Ref<GameManager>(game)] {
    return game && game->CloseTopPanel();
  };

  // The safe area is measured and not the whole canvas, since the main page hangs from it. The
  // callback is set last, when the objects that Layout reads are in place.
  layout->canvas = safeArea;
  layout->layout = [builder](engine::Vec2 size) { builder->Layout(size); };
}

}  // namespace Plumwick
