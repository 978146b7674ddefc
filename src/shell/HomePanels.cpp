// The home scene's panels: settings (sound, privacy policy), rate, more games and the
// not-enough-coins panel. Each is a dimmed full-screen layer with a card named "Card".
#include "ads/AdManager.h"
#include "ads/RewardAdButton.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/GameInfo.h"
#include "shell/GameManager.h"
#include "shell/HomeSceneBuilder.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/ToggleLook.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

using engine::Vec2;

struct OtherGame {
  const char* name;
  const char* icon;
  const char* link;
};
constexpr OtherGame kOtherGames[] = {
    {"Plumwick Puzzles", "memory", "https://plumwick.art/games/puzzles"},
    {"Plumwick Music", "rate", "https://plumwick.art/games/music"},
};

engine::ui::Button* WideButton(engine::Object* parent, const std::string& name, float y, const std::string& icon,
                               const std::string& text, engine::Color colour, std::function<void()> onClick,
                               const engine::Trackable* owner) {
  auto* button = UiFactory::ChunkyButton(parent, name, Place::At({0.5f, 0}, {0.5f, 0}, {0, y}, {640, 170}), colour, 60,
                                         std::move(onClick), owner);
  engine::Object* face = button->gameObject()->Find("Face");
  UiFactory::Icon(face, "Icon", icon, Place::At({0, 0.5f}, {0, 0.5f}, {30, 0}, {120, 120}));
  UiFactory::Label(face, "Text", {{0.24f, 0.1f}, {0.96f, 0.9f}, {0.5f, 0.5f}, {}, {}}, text, 60, Theme::White);
  return button;
}

}  // namespace

engine::Object* HomeSceneBuilder::Panel(const std::string& name, const std::string& title, Vec2 cardSize,
                                        void (GameManager::*close)(bool)) {
  auto* dim = UiFactory::Image(&canvas_, name, Place::Fill(), nullptr, Theme::Dim);
  dim->raycastTarget = true;
  engine::Object* panel = dim->gameObject();
  UiFactory::Shadow(panel, Place::Centered(cardSize), Theme::CardRadius, 0.3f);
  auto* card = UiFactory::Image(panel, "Card", Place::Centered(cardSize), Shapes::RoundedRect(), Theme::Cream,
                                Theme::CardRadius);
  card->raycastTarget = true;
  UiFactory::Label(card->gameObject(), "Title", Place::At({0.5f, 1}, {0.5f, 1}, {0, -50}, {cardSize.x - 260, 130}),
                   title, 72, Theme::Ink);
  if (close) {
    GameManager* game = &game_;
    UiFactory::RoundButton(card->gameObject(), "Close", Place::At({1, 1}, {0.5f, 0.5f}, {-40, -40}, {Theme::TapMin, Theme::TapMin}),
                           Theme::Coral, "close", [game, close] { (game->*close)(false); }, game);
  }
  panel->SetActive(false);
  return card->gameObject();
}

void HomeSceneBuilder::Panels() {
  GameManager* game = &game_;

  engine::Object* options = Panel("OptionsPanel", "Settings", {860, 820}, &GameManager::ShowOption);
  game_.OptionsPanel = options->parent();
  SoundRow(*options);
  WideButton(options, "PrivacyPolicy", 70, "privacy", "Privacy policy", Theme::Sky,
             [game] { game->_PrivacyPolicy(); }, game);

  engine::Object* rate = Panel("RateUsPanel", "Do you like it?", {860, 760}, &GameManager::ShowRateUsPanel);
  game_.RateUsPanel = rate->parent();
  for (int i = 0; i < 5; ++i)
    UiFactory::Icon(rate, "Star", "rate", Place::At({0.5f, 0.5f}, {0.5f, 0.5f}, {(i - 2) * 140.f, 60}, {130, 130}));
  WideButton(rate, "RateUS", 70, "rate", "Rate us", Theme::Mint, [game] { game->RateUS(); }, game);

  engine::Object* more = Panel("MoreGamePanel", "More games", {860, 780}, &GameManager::ShowMoreGame);
  game_.MoreGamePanel = more->parent();
  MoreGames(*more);

  // With an ad manager the panel also offers 60 coins for watching a video.
  const bool offerAd = static_cast<bool>(AdManager::instance);
  const float lift = offerAd ? 100 : 0;
  engine::Object* coins = Panel("NotEnoughCoinsPopup", "Not enough coins", {860, 760 + 2 * lift}, nullptr);
  engine::Object* popup = coins->parent();
  game_.NotEnoughCoinsPopup = popup;
  UiFactory::Icon(coins, "Coin", "coin", Place::Centered({260, 260}, {0, 60 + lift}));
  UiFactory::Label(coins, "Text", Place::Centered({700, 90}, {0, -120 + lift}), "You need 100 coins", 54, Theme::Ink,
                   engine::ui::TextAnchor::MiddleCenter, false);
  if (offerAd) {
    auto* reward = coins->AddComponent<RewardAdButton>();
    WideButton(coins, "RewardCoins", 250, "ad", "Watch: +60", Theme::Sky, [reward] { reward->RewardCoins(); }, reward);
  }
  WideButton(coins, "OK", 60, "done", "OK", Theme::Mint,
             [game, popup] {
               game->Make_Effect();
               game->HideObject(popup);
             },
             game);
}

// The toggle is on while effects are muted: then it shows the grey, crossed-out look.
void HomeSceneBuilder::SoundRow(engine::Object& card) {
  auto* hit = UiFactory::Image(&card, "SoundButton", Place::Centered({640, 200}, {0, 120}), nullptr, engine::Color::clear());
  hit->raycastTarget = true;
  auto* playing = UiFactory::Image(hit->gameObject(), "Playing", Place::Fill(), Shapes::RoundedRect(), Theme::Mint, 100);
  UiFactory::Icon(playing->gameObject(), "Icon", "sound_on", Place::At({0, 0.5f}, {0, 0.5f}, {50, 0}, {140, 140}));
  UiFactory::Image(playing->gameObject(), "Knob", Place::At({1, 0.5f}, {1, 0.5f}, {-24, 0}, {160, 160}), Shapes::Disc(),
                   Theme::White);
  auto* muted = UiFactory::Image(hit->gameObject(), "Muted", Place::Fill(), Shapes::RoundedRect(),
                                 engine::Color::FromHex(0xB9B3C9), 100);
  UiFactory::Icon(muted->gameObject(), "Icon", "sound_off", Place::At({1, 0.5f}, {1, 0.5f}, {-50, 0}, {140, 140}));
  UiFactory::Image(muted->gameObject(), "Knob", Place::At({0, 0.5f}, {0, 0.5f}, {24, 0}, {160, 160}), Shapes::Disc(),
                   Theme::White);
  auto* toggle = hit->gameObject()->AddComponent<engine::ui::Toggle>();
  toggle->targetGraphic = playing;
  toggle->toggleTransition = engine::ui::Toggle::ToggleTransition::None;
  auto* look = hit->gameObject()->AddComponent<ToggleLook>();
  look->toggle = toggle;
  look->onLook = muted->gameObject();
  look->offLook = playing->gameObject();
  GameManager* game = &game_;
  toggle->onValueChanged.AddListener([game](bool) { game->Make_Effect(); }, game);
  game_.SoundButton = toggle;
}

void HomeSceneBuilder::MoreGames(engine::Object& card) {
  float y = 80;
  for (const OtherGame& other : kOtherGames) {
    auto* row = UiFactory::Image(&card, "GameInfo", Place::Centered({720, 220}, {0, y}), Shapes::RoundedRect(),
                                 Theme::White, 50);
    auto* info = row->gameObject()->AddComponent<GameInfo>();
    auto* iconBack = UiFactory::Image(row->gameObject(), "IconBack", Place::At({0, 0.5f}, {0, 0.5f}, {20, 0}, {180, 180}),
                                      Shapes::RoundedRect(), Theme::Sunflower, 40);
    info->Icon = UiFactory::Icon(iconBack->gameObject(), "Icon", other.icon, Place::Fill(20));
    info->GameName = UiFactory::Label(row->gameObject(), "GameName", Place::At({0, 0.5f}, {0, 0.5f}, {220, 0}, {300, 150}),
                                      other.name, 48, Theme::Ink, engine::ui::TextAnchor::MiddleLeft);
    info->Download = UiFactory::RoundButton(row->gameObject(), "Download", Place::At({1, 0.5f}, {1, 0.5f}, {-20, 0}, {170, 170}),
                                            Theme::Mint, "play", nullptr, nullptr);
    info->URLGame = other.link;
    y -= 260;
  }
}

}  // namespace Plumwick
