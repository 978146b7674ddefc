/*
 * Draws the house network's ads and reports back how each card ended. Show sends a banner to the
 * strip and any other ad to the card built in advance for its format; Update then advances the
 * network, counts the time the card has been up and ends a rewarded card when its time runs out.
 * Finish is the one way out that tells the network, with or without a reward, while Dismiss only
 * clears the screen. card_ and cardAd_ are set and cleared together, and a null card_ means that
 * no card is up.
 */
#include "ads/HouseAdScreen.h"

#include <algorithm>
#include <cmath>

#include "ads/AdManager.h"
#include "common/Language.h"
#include "common/SoundManager.h"
#include "common/Translate.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Activities.h"
#include "ui/LiveText.h"
#include "ui/RunLongObjects.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

using engine::Color;

// The banner sits under the curtain, so scene changes fade it with the scene; cards sit over
// everything, the ad manager's panels between the two.
constexpr int kBannerOrder = CurtainSortingOrder - 1000;
constexpr int kCardOrder = CurtainSortingOrder + 1000;

// The "Ad" tag: a pill at least as wide as `place` asks, wider where the word is longer
// ("Werbung"), so the word keeps its size in every language.
void AdTag(engine::Object* parent, const Place& place, float fontSize, float radius) {
  auto* tag = UiFactory::Image(parent, "AdTag", place, Shapes::RoundedRect(), Theme::AdInk.WithAlpha(0.12f), radius);
  const float pad = radius * 0.6f;
  auto* row = tag->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->padding = {pad, pad, 0, 0};
  row->childControlWidth = row->childControlHeight = true;
  tag->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->horizontalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* label = UiFactory::Label(tag->gameObject(), "Text", Place::Fill(), "", fontSize, Theme::Ink);
  // The layout adds the padding back on. On the cards' tag, 130 wide with radius 38, pad is 22.8
  // and the text gets at least 84.4, so a short word still gives a pill of 130.
  label->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetMinWidth(place.size.x - 2 * pad);
  LiveText::On(label, N_("Ad"));
}

// The activity whose card comes on turn n.
const Activity& PromoOf(int n) {
  const auto& promoted = PromotedActivities();
  // Wraps round the list, which must not be empty: with four promoted activities, turn 5 shows the
  // one at index 1.
  return *promoted[static_cast<size_t>(n) % promoted.size()];
}

void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
  // Parts that a format does not have stay null in its Card, such as `wait` outside interstitials,
  // so callers can switch them without checking the format.
  if (o) o->SetActive(shown);
}

engine::Object* Persistent(engine::Object* o) {
  engine::Object::DontDestroyOnLoad(o);
  return o;
}

}  // namespace

HouseAdScreen* HouseAdScreen::Create() {
  engine::Engine::ConstructionScope scope;
  engine::Object* canvas = Persistent(UiFactory::Canvas("HouseAds", kCardOrder, false));
  auto* screen = canvas->AddComponent<HouseAdScreen>();
  // Has to be set before Build, which hangs all three cards on this canvas.
  screen->cardCanvas_ = canvas;
  screen->Build();
  return screen;
}

void HouseAdScreen::Build() {
  cardCanvasRect_ = cardCanvas_->GetComponent<engine::ui::RectTransform>();
  interstitial_ = BuildCard(cardCanvas_.get(), "HouseInterstitial", AdFormat::Interstitial);
  rewarded_ = BuildCard(cardCanvas_.get(), "HouseRewarded", AdFormat::Rewarded);
  appOpen_ = BuildCard(cardCanvas_.get(), "HouseAppOpen", AdFormat::AppOpen);
  bannerCanvas_ = Persistent(UiFactory::Canvas("HouseBannerCanvas", kBannerOrder, false));
  BuildBanner(bannerCanvas_.get());
  // The banner's title is set directly and not through LiveText, so it is written again here. A
  // card gets its words in Fill when it is shown, and one already up keeps them.
  Language::changed.Add([this] { if (bannerText_) bannerText_->SetText(_(PromoOf(bannerPromo_).promo.title)); }, this);
}

HouseAdScreen::Card HouseAdScreen::BuildCard(engine::Object* canvas, const std::string& name, AdFormat format) {
  Card card;
  auto* dim = UiFactory::Image(canvas, name, Place::Fill(), nullptr, Theme::Dim.WithAlpha(0.82f));
  dim->raycastTarget = true;  // nothing below is touched while a card is up
  card.root = dim->gameObject();
  const engine::Vec2 size{920, 1360};
  UiFactory::Shadow(card.root.get(), Place::Centered(size), 70, 0.35f);
  auto* face = UiFactory::Image(card.root.get(), "Card", Place::Centered(size), Shapes::RoundedRect(), Theme::Cream, 70);
  face->raycastTarget = true;
  engine::Object* body = face->gameObject();

  AdTag(body, Place::At({0, 1}, {0, 1}, {50, -50}, {130, 76}), 44, 38);

  card.iconBack = UiFactory::Image(body, "IconBack", Place::Centered({600, 600}, {0, 200}), Shapes::Disc(), Theme::Sky);
  card.icon = UiFactory::Icon(card.iconBack->gameObject(), "Icon", "fireworks", Place::Fill(110));
  card.picture = UiFactory::Image(body, "Picture", Place::Centered({600, 600}, {0, 200}), nullptr, Theme::White);
  card.picture->SetPreserveAspect(true);
  UiFactory::Image(body, "Sparkle", Place::Centered({120, 120}, {300, 470}), Shapes::Sparkle(), Theme::Gold);
  UiFactory::Image(body, "Sparkle", Place::Centered({80, 80}, {-320, -40}), Shapes::Sparkle(), Theme::Pink);

  card.title = UiFactory::Label(body, "Title", Place::Centered({820, 170}, {0, -250}), "", 78, Theme::Ink);
  card.subtitle = UiFactory::Label(body, "Subtitle", Place::Centered({820, 110}, {0, -380}), "", 52,
                                   Theme::AdInk.WithAlpha(0.7f), engine::ui::TextAnchor::MiddleCenter, false);
  // The countdown slot holds the number disc on a rewarded card and the play button on the others.
  // `count` is set only for rewarded cards, and Fill and Show use that to tell them apart.
  if (format == AdFormat::Rewarded) {
    auto* ring = UiFactory::Image(body, "Countdown", Place::Centered({220, 220}, {0, -545}), Shapes::Disc(), Theme::Gold);
    card.countdown = ring->gameObject();
    card.count = UiFactory::Label(ring->gameObject(), "Count", Place::Fill(), "5", 110, Theme::White);
  } else {
    auto* button = UiFactory::ChunkyButton(body, "Play", Place::Centered({560, 170}, {0, -545}), Theme::Mint, 85,
                                           [this] { PlayCard(); }, this);
    LiveText::On(UiFactory::Label(button->gameObject()->Find("Face"), "Text", Place::Fill(), "", 64, Theme::White),
                 N_("Let's play!"));
    // Show reveals it at once on an app-open card; on an interstitial Update does so together with
    // the close button.
    button->gameObject()->SetActive(false);
    card.countdown = button->gameObject();
  }
  if (format == AdFormat::Interstitial) {
    // Where the close button comes, the seconds until it does.
    auto* wait = UiFactory::Image(body, "Wait", Place::At({1, 1}, {0.5f, 0.5f}, {-60, -60}, {130, 130}), Shapes::Disc(),
                                  Theme::AdInk.WithAlpha(0.14f));
    card.wait = wait->gameObject();
    card.waitCount = UiFactory::Label(wait->gameObject(), "Count", Place::Fill(), "3", 64, Theme::Ink);
  }
  // Centred on the same point as the waiting disc of an interstitial; Update keeps just one of the
  // two visible.
  card.close = UiFactory::RoundButton(body, "CloseAd", Place::At({1, 1}, {0.5f, 0.5f}, {-60, -60}, {170, 170}),
                                      Theme::Coral, "close", [this] { CloseCard(); }, this)
                   ->gameObject();
  card.root->SetActive(false);
  return card;
}

void HouseAdScreen::BuildBanner(engine::Object* canvas) {
  // Spans the full width. The height of 150 is only a start, replaced by FitBanner once the banner
  // is active.
  bannerRect_ = UiFactory::Rect(canvas, "HouseBanner", {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 150}});
  banner_ = bannerRect_->gameObject();
  auto* strip = UiFactory::Image(banner_.get(), "Strip", Place::Fill(), Shapes::Gradient(Theme::SkyBottom, Theme::White),
                                 Theme::White);
  strip->raycastTarget = true;  // a tap on the banner goes nowhere, never through it
  // The anchors make it 80% of the strip's height but leave its width at zero; FitBanner supplies
  // the matching width, 120 for a strip 150 high, to keep the disc round.
  bannerIconBack_ = UiFactory::Image(banner_.get(), "IconBack", {{0, 0.1f}, {0, 0.9f}, {0, 0.5f}, {30, 0}, {0, 0}},
                                     Shapes::Disc(), Theme::Sky);
  bannerIcon_ = UiFactory::Icon(bannerIconBack_->gameObject(), "Icon", "fireworks", Place::Fill(12));
  // The size of -400 around a centred pivot leaves 200 units free on each side, for the icon on
  // the left and the tag on the right.
  bannerText_ = UiFactory::Label(banner_.get(), "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-400, -10}}, "", 46,
                                 Theme::Ink);
  AdTag(banner_.get(), Place::At({1, 0.5f}, {1, 0.5f}, {-30, 0}, {100, 60}), 36, 30);
  banner_->SetActive(false);
}

// Banners never get here, since Show handles them first, so the fallback stands for interstitials
// alone.
HouseAdScreen::Card& HouseAdScreen::CardOf(AdFormat format) {
  if (format == AdFormat::Rewarded) return rewarded_;
  if (format == AdFormat::AppOpen) return appOpen_;
  return interstitial_;
}

void HouseAdScreen::Fill(Card& card, int promo) {
  const Activity& p = PromoOf(promo);
  card.activity = &p;
  card.title->SetText(_(p.promo.title));
  card.subtitle->SetText(card.count ? _("Watch to the end for your present!") : _(p.promo.subtitle));
  // With an empty picture name, or when no picture comes back, the icon on its coloured disc
  // stands in. Exactly one of the two is active, and both are set each time because the card is
  // reused.
  auto picture = *p.promo.picture ? UiFactory::Picture(p.promo.picture) : nullptr;
  card.picture->gameObject()->SetActive(picture != nullptr);
  card.iconBack->gameObject()->SetActive(picture == nullptr);
  if (picture) card.picture->SetSprite(picture);
  card.iconBack->SetColor(p.colour);
  card.icon->SetSprite(UiFactory::IconSprite(p.icon));
}

void HouseAdScreen::Show(HouseAdNetwork::HouseAd* ad) {
  if (ad->format == AdFormat::Banner) {
    // Banner and cards draw turns from the same counter, so successive ads of any format move on
    // through the activities.
    bannerPromo_ = nextPromo_++;
    const Activity& p = PromoOf(bannerPromo_);
    bannerAd_ = ad;
    bannerText_->SetText(_(p.promo.title));
    bannerIconBack_->SetColor(p.colour);
    bannerIcon_->SetSprite(UiFactory::IconSprite(p.icon));
    FitBanner();
    banner_->SetActive(true);
    return;
  }
  // The card still up is reported as closed without a reward before cardAd_ is overwritten;
  // otherwise its ad would never hear of the close.
  if (card_) Finish(false);
  cardAd_ = ad;
  card_ = &CardOf(ad->format);
  Fill(*card_, nextPromo_++);
  shownFor_ = 0;
  const bool closable = ad->format != AdFormat::Interstitial;
  SetShown(card_->close, closable);
  SetShown(card_->countdown, ad->format != AdFormat::Interstitial);
  if (card_->count) card_->count->SetText(std::to_string(static_cast<int>(network->options().rewardSeconds)));
  card_->root->SetActive(true);
  card_->root->SetAsLastSibling();
  if (engine::Object* face = card_->root->FindDescendant("Card")) {
    // Only the face springs up from 80%; the dimmed backdrop is its parent and covers the whole
    // screen from the start.
    face->localScale = {0.8f, 0.8f, 1};
    engine::Tweens::Scale(face, 1.f, 0.3f)->SetEase(engine::Ease::OutBack);
  }
}

// An ad that is not on screen matches neither pointer and changes nothing. The pointers must be
// cleared here because the ad may be about to go, and Update reads cardAd_ every frame. Expects a
// real ad, as null equals an idle cardAd_.
void HouseAdScreen::Dismiss(HouseAdNetwork::HouseAd* ad) {
  if (ad == bannerAd_) {
    bannerAd_ = nullptr;
    SetShown(banner_, false);
  }
  if (ad == cardAd_) {
    card_->root->SetActive(false);
    card_ = nullptr;
    cardAd_ = nullptr;
  }
}

void HouseAdScreen::CloseCard() {
  // The close button's visibility is itself the rule for closing, so Escape during an
  // interstitial's delay ends here without a click sound.
  if (!card_ || !card_->close || !card_->close->activeSelf()) return;
  SoundManager::Play(SoundManager::Sound::Click);
  Finish(false);
}

void HouseAdScreen::PlayCard() {
  // Read first, because closing clears card_.
  const Activity* activity = card_ ? card_->activity : nullptr;
  CloseCard();
  // A card_ still set means that the close was refused, or that reporting it brought up another
  // card; in both cases the activity stays shut.
  if (activity && !card_) OpenActivity(*activity);
}

void HouseAdScreen::Finish(bool rewardEarned) {
  // The fields are cleared before the network is told. If the report leads to a new Show, it finds
  // the place free, and nothing afterwards wipes out the new card. Callers make sure that a card
  // is up.
  HouseAdNetwork::HouseAd* ad = cardAd_;
  card_->root->SetActive(false);
  card_ = nullptr;
  cardAd_ = nullptr;
  if (network && ad) network->CardClosed(ad, rewardEarned);
}

void HouseAdScreen::Update() {
  // Comes before the check for a card, since loads have to fall due with nothing on screen, and
  // card_ is read only after whatever this call has changed.
  if (network) network->Tick();
  if (!card_) return;
  // Unscaled time keeps the countdown running even when game time is slowed or stopped.
  shownFor_ += engine::Time::unscaledDeltaTime;
  const auto& options = network ? network->options() : HouseAdNetwork::Options{};
  // A counting card wakes when its number next changes, not every frame; one that merely
  // waits costs nothing.
  const float countsTo = cardAd_->format == AdFormat::Rewarded       ? options.rewardSeconds
                         : cardAd_->format == AdFormat::Interstitial ? options.closeDelaySeconds
                                                                     : 0;
  // With 4.3 seconds left the card shows 5, and the next frame is asked for in 0.3 seconds, when
  // it turns to 4. With exactly 4 left the wait is a full second. The floor of 0.01 keeps the wait
  // from shrinking to almost nothing. An app-open card counts to 0 and so never asks.
  if (const float left = countsTo - shownFor_; left > 0)
    engine::Engine::Current().RequestFrameIn(std::max(0.01f, left - (std::ceil(left) - 1)));
  if (cardAd_->format == AdFormat::Interstitial) {
    // Rounding up means the disc never reads 0: with a delay of 3 seconds it shows 3, 2 and 1 for
    // a second each, then gives way to the close button.
    const bool closable = shownFor_ >= options.closeDelaySeconds;
    SetShown(card_->close, closable);
    SetShown(card_->countdown, closable);
    SetShown(card_->wait, !closable);
    if (!closable)
      card_->waitCount->SetText(std::to_string(static_cast<int>(std::ceil(options.closeDelaySeconds - shownFor_))));
  }
  if (cardAd_->format == AdFormat::Rewarded) {
    const float left = options.rewardSeconds - shownFor_;
    // Must return, because Finish has cleared card_, which the lines below use. It also means that
    // Escape pressed in this same frame comes too late to cost the child the reward.
    if (left <= 0) {
      Finish(true);
      return;
    }
    card_->count->SetText(std::to_string(static_cast<int>(std::ceil(left))));
  }
  if (engine::Input::GetButtonDown("Cancel")) {
    AdManager::BackKeyTaken();  // even before its close button shows, Escape is the card's
    CloseCard();
  }
}

// Repeated every frame so that the strip follows a change of screen size; FitBanner stops early
// when the height is already right.
void HouseAdScreen::LateUpdate() { FitBanner(); }

// The strip is as high as the network said, in this canvas's units.
void HouseAdScreen::FitBanner() {
  if (!bannerRect_ || !network || !banner_->activeSelf()) return;
  auto* canvas = bannerCanvas_->GetComponent<engine::ui::RectTransform>();
  const float canvasHeight = canvas ? canvas->rect().height : 0;
  // Without a height for canvas or screen the strip keeps its old size, and the division below
  // never meets a zero.
  if (canvasHeight <= 0 || engine::Screen::height() <= 0) return;
  const float pixels = network->AdaptiveBannerHeight(engine::Screen::width());
  // Converts screen pixels to canvas units: 90 pixels on a screen 1080 high, with a canvas 1920
  // units high, give 160.
  const float height = pixels * canvasHeight / static_cast<float>(engine::Screen::height());
  if (bannerRect_->sizeDelta().y == height) return;
  bannerRect_->SetSizeDelta({0, height});
  if (auto* icon = bannerIconBack_->gameObject()->GetComponent<engine::ui::RectTransform>())
    icon->SetSizeDelta({height * 0.8f, 0});
}

void HouseAdScreen::OnApplicationPause(bool paused) {
  if (network) network->NotifyAppState(paused ? AppState::Background : AppState::Foreground);
}

}  // namespace Plumwick
