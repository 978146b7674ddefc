// The home scene's frame: the coin counter, the main page with its activities and side
// buttons, and the layout of both orientations.
#include <algorithm>

#include "engine/core/Object.h"
#include "common/Translate.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/HomeSceneBuilder.h"
#include "shell/PlaySoundUi.h"
#include "shell/widgets/CustomAnimation.h"
#include "ui/Activities.h"
#include "ui/MenuScenery.h"
#include "ui/ResponsiveLayout.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

using engine::Vec2;
using engine::ui::RectTransform;

constexpr float kTopBand = 180;     // settings button and coin counter
constexpr float kBottomBand = 240;  // rate and more-games buttons
constexpr float kGap = 40;

RectTransform* RectOf(engine::Object* o) { return o ? o->GetComponent<RectTransform>() : nullptr; }

// Both anchors are set to the same point, so the size is the rect's full size whatever its parent
// measures. A null rect is skipped, which lets RectOf pass on a missing object.
void PlaceRect(RectTransform* rt, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  if (!rt) return;
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
}

// A chosen activity pops up once before the menu folds away; it can pop again after the
// child comes back to the main page (GameManager::BackToMain resets it).
CustomAnimation* SelectedAnimation(engine::Object& button) {
  // Selected grows the button to 1.12 and names Settle as the state that follows, which eases it
  // back to 1. Settle starts at the scale where Selected ends; change one 1.12 without the other
  // and the button jumps.
  auto* animator = button.AddComponent<engine::ui::Animator>();
  animator->AddState("Selected", engine::ui::Animator::Scale({1, 1, 1}, {1.12f, 1.12f, 1}, 0.12f), "Settle");
  animator->AddState("Settle", engine::ui::Animator::Scale({1.12f, 1.12f, 1}, {1, 1, 1}, 0.2f, engine::Ease::OutBack));
  animator->AddState("Disabled", engine::ui::Animator::Scale({1, 1, 1}, {1, 1, 1}, 0));
  auto* animation = button.AddComponent<CustomAnimation>();
  animation->animator = animator;
  return animation;
}

}  // namespace

HomeSceneBuilder::HomeSceneBuilder(engine::Object& canvas, RectTransform& safeArea, GameManager& game)
    : canvas_(canvas), safeArea_(safeArea), game_(game) {}

// The counter hangs from the safe area and not from the home page, so hiding that page alone
// leaves it in view. BuildHomeScene hands the returned text to CoinManager.
engine::ui::Text* HomeSceneBuilder::CoinCounter() {
  constexpr Vec2 size{320, 130};
  const Vec2 left{0, 0.5f};
  const UiFactory::CoinCounterLook look{size.y / 2, 120, 8, Place::At(left, left, {128, 0}, {170, 110}), 72,
                                        engine::ui::TextAnchor::MiddleCenter};
  return UiFactory::CoinCounter(safeArea_.gameObject(), "CoinCounter",
                                Place::At({1, 1}, {1, 1}, {-Theme::Margin, -35}, size), look);
}

// Stores Logo and ModeGameParent in the GameManager. LayoutMainPage counts on both being set, so
// this has to run before the first Layout call.
void HomeSceneBuilder::MainPage() {
  homePage_ = UiFactory::Rect(safeArea_.gameObject(), "HomePage", Place::Fill())->gameObject();
  game_.HomePage = homePage_;

  // Of this position and size only the x of 125 lasts; the first layout replaces the rest.
  auto* logo = UiFactory::Rect(homePage_, "Logo", Place::At({0, 1}, {0, 1}, {125, -kTopBand}, {830, 400}));
  auto* logoImage = UiFactory::Image(logo->gameObject(), "LogoImage", Place::Fill(), UiFactory::Picture("ui/logo.png"),
                                     Theme::White);
  logoImage->SetPreserveAspect(true);
  // A tap on the title answers with a little sound.
  logoImage->raycastTarget = true;
  logoImage->gameObject()->AddComponent<PlaySoundUi>()->sound = SoundManager::Sound::Slash;
  MenuScenery::Breathe(logoImage->gameObject(), 0.03f, 1.6f);
  game_.Logo = logo;

  // Has to be stored before the loop, because ActivityButton hangs each tile from it. Its size is
  // a start value that the layout replaces.
  game_.ModeGameParent = UiFactory::Rect(homePage_, "ModeGameParent", Place::Centered({1000, 1100}))->gameObject();
  for (const Activity& activity : Activities()) ActivityButton(activity);

  GameManager* game = &game_;
  game_.SettingsButton = UiFactory::RoundButton(homePage_, "SettingsButton",
                                                Place::At({0, 1}, {0, 1}, {20, -25}, {Theme::TapMin, Theme::TapMin}),
                                                Theme::White, "settings", [game] { game->ShowOption(true); }, game);
  game_.RateUsButton = UiFactory::RoundButton(homePage_, "RateUsButton",
                                              Place::At({0, 0}, {0, 0}, {50, 50}, {170, 170}), Theme::Gold, "rate",
                                              [game] { game->ShowRateUsPanel(true); }, game);
  game_.MoreGameButton = UiFactory::RoundButton(homePage_, "MoreGameButton",
                                                Place::At({1, 0}, {1, 0}, {-20, 50}, {170, 170}), Theme::Sky,
                                                "moregames", [game] { game->ShowMoreGame(true); }, game);
}

// The tile takes the activity's name as its object name, and LayoutMainPage finds it again by that
// name, so the names in the list have to differ.
void HomeSceneBuilder::ActivityButton(const Activity& activity) {
  const std::string name = activity.name, label = _(activity.label), icon = activity.icon;
  const engine::Color colour = activity.colour;
  GameManager* game = &game_;
  // The listener keeps this address and reads it when it fires, so the entry must stay in place as
  // long as the button lives.
  const Activity* row = &activity;
  auto* button = UiFactory::ChunkyButton(game_.ModeGameParent.get(), name, Place::Centered({460, 340}), colour,
                                         Theme::CardRadius, nullptr, nullptr);
  SelectedAnimation(*button->gameObject())->myOwnEvent.AddListener([game, row] { game->Open(*row); }, game);
  engine::Object* face = button->gameObject()->Find("Face");
  // Glow, icon and label are placed by fractions of the face, since the layout resizes the tile
  // later. The label ends at 0.3 of the height, where the icon begins, so the two do not overlap
  // at any size.
  UiFactory::Image(face, "Glow", {{0.2f, 0.3f}, {0.8f, 0.97f}, {0.5f, 0.5f}, {}, {}}, Shapes::Disc(),
                   Theme::White.WithAlpha(0.28f));
  UiFactory::Icon(face, "Icon", icon, {{0.14f, 0.3f}, {0.86f, 0.96f}, {0.5f, 0.5f}, {}, {}});
  auto* text = UiFactory::Label(face, "Label", {{0.04f, 0.03f}, {0.96f, 0.3f}, {0.5f, 0.5f}, {}, {}}, label, 66,
                                Theme::White);
  auto* outline = text->gameObject()->AddComponent<engine::ui::Outline>();
  outline->SetEffectColor(UiFactory::Darker(colour, 0.4f));
  outline->SetEffectDistance({3, -3});
}

void HomeSceneBuilder::Layout(Vec2 size) {
  LayoutMainPage(size);
  for (TypeOfImage type : {TypeOfImage::Full, TypeOfImage::Empty, TypeOfImage::Glow})
    if (auto* list = game_.ListOf(type)) LayoutList(*list, size);
}

// Portrait: title across the top, a grid of two columns between it and the bottom buttons.
// Landscape: title in the left column, a grid of three columns to its right. The rows follow
// from the number of activities (six: 2 x 3 and 3 x 2). The slide pieces keep
// their home x positions (Logo 125, RateUs 50, Settings 20, MoreGame -20), which the
// list transitions rely on.
void HomeSceneBuilder::LayoutMainPage(Vec2 size) {
  const bool landscape = ResponsiveLayout::IsLandscape(size);
  const int columns = landscape ? 3 : 2;
  // Rounds up so that a part-filled row counts: six activities in three columns give (6 + 2) / 3 =
  // 2 rows, seven give 3.
  const int rows = (static_cast<int>(Activities().size()) + columns - 1) / columns;
  float logoWidth, logoHeight, gridLeft, gridTop, gridRight;
  if (landscape) {
    // At 1920 wide this is 768 - 125 = 643, so the title is 321.5 high and the grid starts at 808.
    // Below about 1812 wide the lower bound of 600 takes over.
    logoWidth = std::clamp(size.x * 0.4f - 125, 600.f, 1100.f);
    logoHeight = logoWidth / 2;
    gridLeft = 125 + logoWidth + kGap;
    gridTop = kTopBand;
    gridRight = size.x - 60;
  } else {
    // Leaves 125 free on both sides, to match the logo's x. At 1080 x 1920 the title is 830 wide,
    // and its height is held to 0.19 of the total, 364.8 instead of 415, which leaves more for the
    // grid.
    logoWidth = size.x - 250;
    logoHeight = std::min(logoWidth / 2, size.y * 0.19f);
    gridLeft = 60;
    gridTop = kTopBand + logoHeight + 20;
    gridRight = size.x - 60;
  }
  const float logoY = landscape ? -(size.y - logoHeight) / 2 : -kTopBand + 10;
  // The x is read back and not reset, so a layout that comes while the logo is slid aside leaves
  // it there.
  PlaceRect(game_.Logo.get(), {0, 1}, {0, 1}, {game_.Logo->anchoredPosition().x, logoY}, {logoWidth, logoHeight});

  const Vec2 region{gridRight - gridLeft, size.y - gridTop - kBottomBand};
  float tileW = (region.x - kGap * (columns - 1)) / columns;
  float tileH = (region.y - kGap * (rows - 1)) / rows;
  // The width is held to 1.45 times the height, then the height to 0.9 of the resulting width. At
  // 1080 x 1920 a tile of 460 x 345 passes both; at 1920 x 1080 one of 324 x 310 is cut to 291.6
  // high, and the lower grid stays centred in its region.
  tileW = std::min(tileW, tileH * 1.45f);
  tileH = std::min(tileH, tileW * 0.9f);
  const Vec2 grid{tileW * columns + kGap * (columns - 1), tileH * rows + kGap * (rows - 1)};
  const Vec2 centre{gridLeft + region.x / 2, -(gridTop + region.y / 2)};
  RectTransform* parent = RectOf(game_.ModeGameParent.get());
  PlaceRect(parent, {0, 1}, {0.5f, 0.5f}, centre, grid);
  const auto& activities = Activities();
  for (int i = 0; i < static_cast<int>(activities.size()); ++i) {
    // Positions count from the middle of the grid, with y upwards. Two columns of 460 with a gap
    // of 40 land at x -250 and 250; three rows of 345 land at about 385, 0 and -385.
    const int col = i % columns, row = i / columns;
    const Vec2 position{-grid.x / 2 + tileW / 2 + col * (tileW + kGap), grid.y / 2 - tileH / 2 - row * (tileH + kGap)};
    PlaceRect(RectOf(game_.ModeGameParent->Find(activities[static_cast<size_t>(i)].name)), {0.5f, 0.5f}, {0.5f, 0.5f}, position, {tileW, tileH});
  }
}

}  // namespace Plumwick
