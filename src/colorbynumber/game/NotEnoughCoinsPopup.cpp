/*
 * Builds a card with title, coin and price placed from the top and the buttons placed from the
 * bottom, then returns the popup those buttons act on. Whether a video is offered is decided once,
 * during the build, and sets both the card's height and its buttons. Earning coins hides the popup
 * first and then changes the scene, through the fade panel when there is one.
 */
#include "colorbynumber/game/NotEnoughCoinsPopup.h"

#include <string>

#include "ads/AdManager.h"
#include "ads/RewardAdButton.h"
#include "colorbynumber/framework/PopupCard.h"
#include "common/CoinManager.h"
#include "common/SetDisablePanel.h"
#include "common/SoundManager.h"
#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick::PictureColoring {
namespace {
constexpr engine::Vec2 kWide{620, 170};

engine::ui::Button* Wide(engine::Object* face, const std::string& name, float y, const std::string& icon,
                         const std::string& label, engine::Color colour, std::function<void()> onClick,
                         const engine::Trackable* owner) {
  auto* button = UiFactory::ChunkyButton(face, name, Place::At({0.5f, 0}, {0.5f, 0}, {0, y}, kWide), colour, 80,
                                         std::move(onClick), owner);
  engine::Object* buttonFace = button->gameObject()->Find("Face");
  // On a face 620 wide the icon ends at 30 + 120 = 150 and the label starts at 0.25 * 620 = 155,
  // so they do not overlap.
  UiFactory::Icon(buttonFace, "Icon", icon, Place::At({0, 0.5f}, {0, 0.5f}, {30, 0}, {120, 120}));
  UiFactory::Label(buttonFace, "Text", {{0.25f, 0.1f}, {0.96f, 0.9f}, {0.5f, 0.5f}, {}, {}}, label, 60, Theme::White);
  return button;
}
}  // namespace

NotEnoughCoinsPopup* NotEnoughCoinsPopup::Build(engine::Object* parent) {
  engine::Object* object = UiFactory::Rect(parent, "NotEnoughCoinsPopup", Place::Fill())->gameObject();
  auto* popup = object->AddComponent<NotEnoughCoinsPopup>();
  const bool offerAd = static_cast<bool>(AdManager::instance);
  // The text ends 430 + 90 = 520 below the top. Earn coins reaches 240 + 170 = 410 above the
  // bottom, leaving 30 in a 960 card; the video button reaches 610, so the card grows to 1160 to
  // keep that 30.
  const float room = offerAd ? 200 : 0;
  engine::Object* face = PopupCard::Build(popup, {880, 960 + room});
  UiFactory::Label(face, "Title", Place::At({0.5f, 1}, {0.5f, 1}, {0, -40}, {760, 130}), _("Not enough coins"), 72, Theme::Violet);
  UiFactory::Icon(face, "Coin", "coin", Place::At({0.5f, 1}, {0.5f, 1}, {0, -190}, {220, 220}));
  UiFactory::Label(face, "Text", Place::At({0.5f, 1}, {0.5f, 1}, {0, -430}, {760, 90}),
                   P_("You need %d coin", "You need %d coins", CoinManager::UnlockPrice), 54, Theme::Ink,
                   engine::ui::TextAnchor::MiddleCenter, false);
  engine::Ref<NotEnoughCoinsPopup> self(popup);
  if (offerAd) {
    auto* reward = face->AddComponent<RewardAdButton>();
    Wide(face, "RewardCoins", 440, "ad", _("Watch: +60"), Theme::Sky, [reward] { reward->RewardCoins(); }, reward);
  }
  Wide(face, "EarnCoins", 240, "memory", _("Earn coins"), Theme::Mint, [self] { if (self) self->EarnCoins(); }, popup);
  UiFactory::RoundButton(face, "OK", Place::At({0.5f, 0}, {0.5f, 0}, {0, 40}, {170, 170}), Theme::Mint, "done",
                         UiFactory::WithClick([self] { if (self) self->Hide(false); }), popup);
  return popup;
}

void NotEnoughCoinsPopup::EarnCoins() {
  SoundManager::Play(SoundManager::Sound::Click);
  Hide(false);
  // Without a fade panel there is nothing to hand the callback to, so the scene is loaded
  // directly.
  if (!SetDisablePanel::instance) {
    engine::SceneManager::LoadScene("MemoryGame");
    return;
  }
  SetDisablePanel::instance->FadeOut([] { engine::SceneManager::LoadScene("MemoryGame"); });
}

}  // namespace Plumwick::PictureColoring
