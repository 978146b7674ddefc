// The home scene's panels: settings (sound, privacy policy), rate, more games and the
// not-enough-coins panel. Each is a dimmed full-screen layer with a card named "Card".
#include <string>

#include "ads/AdManager.h"
#include "ads/RewardAdButton.h"
#include "common/CoinManager.h"
#include "common/Language.h"
#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/GameInfo.h"
#include "shell/GameManager.h"
#include "shell/HomeSceneBuilder.h"
#include "shell/SceneManagers.h"
#include "shell/widgets/EmptyPanelAnim.h"
#include "shell/widgets/PageDots.h"
#include "shell/widgets/PagerArrowKeys.h"
#include "shell/widgets/ScrollSnap2.h"
#include "ui/Activities.h"
#include "ui/ScrollViews.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/ToggleLook.h"
#include "ui/UiFactory.h"

namespace Plumwick {
namespace {

using engine::Vec2;

// The name is stored untranslated and only marked with N_; OtherGameCard passes it through _ when
// it builds the card.
struct OtherGame {
  const char* name;
  const char* icon;
  const char* link;
};
// Order matters: MoreGames puts the last row at the front of the pager and the others after the
// activities. It reads the last row directly, so the table needs at least one.
constexpr OtherGame kOtherGames[] = {
    {N_("Plumwick Puzzles"), "memory", "https://plumwick.art/games/puzzles"},
    {N_("Plumwick Music"), "rate", "https://plumwick.art/games/music"},
};

// The y runs from the card's bottom edge to the button's bottom edge. Callers stack at 60, 250 and
// 440, which is 170 of button and 20 of gap. They pass as owner the object that the click calls
// into.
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

// Returns the card, where the contents go. The dimmed layer is its parent, and that is what the
// callers store in the GameManager, so that hiding a panel takes the dimming with it.
engine::Object* HomeSceneBuilder::Panel(const std::string& name, const std::string& title, Vec2 cardSize,
                                        void (GameManager::*close)(bool)) {
  GameManager* game = &game_;
  std::function<void()> onClose;
  // The same member that opens a panel with true closes it with false. When close is null the
  // callback stays empty, as for the coins panel, which has its OK button for that.
  if (close) onClose = [game, close] { (game->*close)(false); };
  return UiFactory::Panel(&canvas_, name, title, cardSize, std::move(onClose), game)->gameObject();
}

void HomeSceneBuilder::Panels() {
  GameManager* game = &game_;

  engine::Object* options = Panel("OptionsPanel", _("Settings"), {860, 1000}, &GameManager::ShowOption);
  game_.OptionsPanel = options->parent();
  // Switches are placed from the card's centre, wide buttons from its bottom. Here the centre is
  // at 500, so the switch spans 490 to 690 and clears the upper button, which ends at 420.
  game_.SoundButton = SoundRow(*options, "SoundButton", 90);
  WideButton(options, "PrivacyPolicy", 250, "privacy", _("Privacy policy"), Theme::Sky,
             [game] { game->_PrivacyPolicy(); }, game);
  WideButton(options, "ParentsCorner", 60, "lock", _("For parents"), Theme::Coral,
             [game] { game->ShowParentsCorner(); }, game);

  engine::Object* parents = Panel("ParentsPanel", _("For parents"), {860, 1350}, &GameManager::ShowParents);
  game_.ParentsPanel = parents->parent();
  // With the centre at 675 this switch spans 860 to 1060 and the tips switch 640 to 840, above the
  // top button's end at 610. A change of card height moves the centre, so both offsets have to be
  // worked out again.
  game_.ParentsSoundButton = SoundRow(*parents, "ParentsSound", 285);
  // As the sound switch: on (knob left, grey) means off.
  game_.ActivityTipsButton = Switch(*parents, "ActivityTips", 65, {"ad", _("No tips"), engine::Color::FromHex(0xB9B3C9)},
                                    {"ad", _("Activity tips"), Theme::Sunflower});
  game_.ActivityTipsButton->onValueChanged.AddListener([game](bool off) { game->SetActivityTips(!off); }, game);
  WideButton(parents, "ShowLanguages", 440, "language", CurrentLanguageName(), Theme::Violet,
             [game] { game->ShowLanguages(true); }, game);
  WideButton(parents, "OpenGalleryFolder", 250, "gallery", _("Pictures"), Theme::Mint,
             [game] { game->OpenGalleryFolder(); }, game);
  WideButton(parents, "PrivacyPage", 60, "privacy", _("Privacy policy"), Theme::Sky,
             [game] { game->OpenPrivacyPage(); }, game);

  Languages();

  engine::Object* rate = Panel("RateUsPanel", _("Do you like it?"), {860, 760}, &GameManager::ShowRateUsPanel);
  game_.RateUsPanel = rate->parent();
  // Five stars at x -280, -140, 0, 140 and 280, each 130 wide with 10 between. They have no click
  // of their own; the button below does the rating.
  for (int i = 0; i < 5; ++i)
    UiFactory::Icon(rate, "Star", "rate", Place::At({0.5f, 0.5f}, {0.5f, 0.5f}, {(i - 2) * 140.f, 60}, {130, 130}));
  WideButton(rate, "RateUS", 70, "rate", _("Rate us"), Theme::Mint, [game] { game->RateUS(); }, game);

  engine::Object* more = Panel("MoreGamePanel", _("More games"), {900, 1000}, &GameManager::ShowMoreGame);
  game_.MoreGamePanel = more->parent();
  MoreGames(*more);

  // With an ad manager the panel also offers 60 coins for watching a video; always the way to
  // the memory game, where coins are won.
  const bool offerAd = static_cast<bool>(AdManager::instance);
  // The extra button makes the card 190 taller, which raises its centre by 95. Coin and text are
  // placed from the centre, so they need another 95 to rise the full 190. The text then spans 610
  // to 700, right above the ad button's end at 610; without the offer it spans 420 to 510, above a
  // button that ends at 420.
  const float lift = offerAd ? 95 : 0;  // half of one more button
  engine::Object* coins = Panel("NotEnoughCoinsPopup", _("Not enough coins"), {860, 960 + 2 * lift}, nullptr);
  engine::Object* popup = coins->parent();
  game_.NotEnoughCoinsPopup = popup;
  UiFactory::Icon(coins, "Coin", "coin", Place::Centered({260, 260}, {0, 160 + lift}));
  UiFactory::Label(coins, "Text", Place::Centered({700, 90}, {0, -15 + lift}), P_("You need %d coin", "You need %d coins", CoinManager::UnlockPrice), 54, Theme::Ink,
                   engine::ui::TextAnchor::MiddleCenter, false);
  auto* switcher = coins->AddComponent<SceneManagers>();
  WideButton(coins, "EarnCoins", 250, "memory", _("Earn coins"), Theme::Pink, [switcher] { switcher->MemoryGame(); }, switcher);
  // Decided once while the scene is built, so the ad manager has to exist by then for the offer to
  // appear.
  if (offerAd) {
    auto* reward = coins->AddComponent<RewardAdButton>();
    WideButton(coins, "RewardCoins", 440, "ad", _("Watch: +60"), Theme::Sky, [reward] { reward->RewardCoins(); }, reward);
  }
  // Hides the layer and not just the card, or the dimming would stay behind.
  WideButton(coins, "OK", 60, "done", _("OK"), Theme::Mint,
             UiFactory::WithClick([game, popup] { game->HideObject(popup); }), game);
}

// Every language we ship, each named in itself, two to a row; the one in use is lit.
void HomeSceneBuilder::Languages() {
  const auto& languages = Language::All();
  // Rounds up, so an odd count ends in a row with only its left button. Five languages make 3 rows
  // and a card 200 + 420 + 60 + 60 = 740 high.
  const int rows = static_cast<int>((languages.size() + 1) / 2);
  constexpr engine::Vec2 kButton{360, 140};
  constexpr float kGap = 30, kTop = 200, kBottom = 60;
  const float height = kTop + rows * kButton.y + (rows - 1) * kGap + kBottom;
  engine::Object* card = Panel("LanguagePanel", _("Language"), {860, height}, &GameManager::ShowLanguages);
  game_.LanguagePanel = card->parent();
  GameManager* game = &game_;
  for (size_t i = 0; i < languages.size(); ++i) {
    const Language::Shipped& language = languages[i];
    // The columns are centred at -195 and 195. The integer division i / 2 puts pairs in one row: 0
    // and 1 at y -200, 2 and 3 at -370.
    const float x = (i % 2 == 0 ? -1 : 1) * (kButton.x + kGap) / 2;
    const float y = -kTop - static_cast<float>(i / 2) * (kButton.y + kGap);
    const bool current = language.code == Language::Current();
    // The click keeps its own copy of the code, so it does not depend on the list entry later.
    const std::string code = language.code;
    auto* button = UiFactory::ChunkyButton(card, std::string("Language ") + language.code,
                                           Place::At({0.5f, 1}, {0.5f, 1}, {x, y}, kButton),
                                           current ? Theme::Violet : Theme::Sky, 50,
                                           [game, code] { game->ChooseLanguage(code); }, game);
    UiFactory::Label(button->gameObject()->Find("Face"), "Text", Place::Fill(16), language.name, 56, Theme::White);
  }
}

// The language in use, named in itself.
std::string HomeSceneBuilder::CurrentLanguageName() {
  // If no shipped language has the current code, the translated word for language stands in, so
  // the button still gets a caption.
  for (const Language::Shipped& language : Language::All())
    if (language.code == Language::Current()) return language.name;
  return _("Language");
}

// A big switch: a pill that shows `on` while its toggle is on and `off` while it is off.
engine::ui::Toggle* HomeSceneBuilder::Switch(engine::Object& card, const std::string& name, float y, const SwitchLook& on,
                                             const SwitchLook& off) {
  // A clear image takes the taps for the whole 720 x 200 area, and both pills are its children. It
  // has to be a raycast target, because this is the object that carries the toggle.
  auto* hit = UiFactory::Image(&card, name, Place::Centered({720, 200}, {0, y}), nullptr, engine::Color::clear());
  hit->raycastTarget = true;
  // Builds one face of the switch, with knob and icon at opposite ends. With the knob right, its
  // anchor and pivot x are 1 and its offset -24, while the icon has 0 and 50.
  auto look = [&](const char* lookName, const SwitchLook& face, bool knobRight) {
    auto* pill = UiFactory::Image(hit->gameObject(), lookName, Place::Fill(), Shapes::RoundedRect(), face.colour, 100);
    const engine::Vec2 iconSide{knobRight ? 0.f : 1.f, 0.5f}, knobSide{knobRight ? 1.f : 0.f, 0.5f};
    UiFactory::Icon(pill->gameObject(), "Icon", face.icon, Place::At(iconSide, iconSide, {knobRight ? 50.f : -50.f, 0}, {140, 140}));
    if (!face.text.empty())
      UiFactory::Label(pill->gameObject(), "Text", Place::Centered({330, 120}), face.text, 48, Theme::White);
    UiFactory::Image(pill->gameObject(), "Knob", Place::At(knobSide, knobSide, {knobRight ? -24.f : 24.f, 0}, {160, 160}),
                     Shapes::Disc(), Theme::White);
    return pill;
  };
  auto* offLook = look("Off", off, true);
  auto* onLook = look("On", on, false);
  auto* toggle = hit->gameObject()->AddComponent<engine::ui::Toggle>();
  // Two whole pills take turns here, so the toggle's own transition is off and ToggleLook gets the
  // toggle and both pills.
  toggle->targetGraphic = offLook;
  toggle->toggleTransition = engine::ui::Toggle::ToggleTransition::None;
  auto* looks = hit->gameObject()->AddComponent<ToggleLook>();
  looks->toggle = toggle;
  looks->onLook = onLook->gameObject();
  looks->offLook = offLook->gameObject();
  return toggle;
}

// The toggle is on while effects are muted: then it shows the grey, crossed-out look.
engine::ui::Toggle* HomeSceneBuilder::SoundRow(engine::Object& card, const std::string& name, float y) {
  auto* toggle = Switch(card, name, y, {"sound_off", "", engine::Color::FromHex(0xB9B3C9)}, {"sound_on", "", Theme::Mint});
  GameManager* game = &game_;
  // The new value is ignored: Make_Effect takes no argument, and the sound switches in the
  // settings and parents panels both end in this call.
  toggle->onValueChanged.AddListener([game](bool) { game->Make_Effect(); }, game);
  return toggle;
}

// A snapping, endless pager of cards: every activity of the app (its play button opens it)
// and the other games, with page dots and arrows; a swipe or the arrow keys page it.
constexpr Vec2 kPageSize{720, 600};

void HomeSceneBuilder::MoreGames(engine::Object& card) {
  // The order in which cells are added is the page order. With six activities and two other games,
  // cell 0 is the last other game, 1 to 6 are the activities and 7 is the first other game.
  // PageButtons comes last, because it looks up the ScrollSnap2 added here.
  auto* view = UiFactory::Image(&card, "MoreGamesPager", Place::Centered(kPageSize, {0, 0}), nullptr,
                                engine::Color::clear());
  engine::Object* pager = view->gameObject();
  engine::ui::RectTransform* content = ScrollViews::Pager(*pager, *view, kPageSize)->content.get();
  pager->AddComponent<engine::ui::CanvasGroup>();
  // The last card first and the pager one cell in: the first card shows, with a neighbour
  // on either side to slide in.
  const OtherGame& last = kOtherGames[std::size(kOtherGames) - 1];
  OtherGameCard(*content->gameObject(), last.name, last.icon, last.link);
  for (const Activity& activity : Activities()) ActivityCard(*content->gameObject(), activity);
  // Stops one short, since the last row already stands at the front; adding it again would show it
  // twice and leave the pager with one page more than it has dots.
  for (size_t i = 0; i + 1 < std::size(kOtherGames); ++i)
    OtherGameCard(*content->gameObject(), kOtherGames[i].name, kOtherGames[i].icon, kOtherGames[i].link);
  // Each time the panel opens a hand glides across the first card: "these slide".
  auto* hint = UiFactory::Rect(pager, "SwipeHint", Place::At({0, 0.5f}, {0.5f, 0.5f}, {170, -90}, {200, 200}));
  hint->gameObject()->localScale = {0.3f, 0.3f, 1};
  auto* hand = UiFactory::Icon(hint->gameObject(), "Hand", "hand", Place::Centered({560, 560}));
  // The hand lies over the first card, so touches must pass through it to the swipe and the button
  // below.
  hand->raycastTarget = false;
  hand->gameObject()->AddComponent<EmptyPanelAnim>();
  auto* snap = pager->AddComponent<ScrollSnap2>();
  snap->wrapAround = true;
  // Cell 1 is the first activity. The index goes with the single card put in front; with two cards
  // there it would have to be 2.
  snap->startingIndex = 1;
  snap->lerpTimeMilliSeconds = 250;
  pager->AddComponent<PagerArrowKeys>()->pager = snap;
  PageButtons(card, *pager);
}

// A card of one page: a coloured rounded face inset from the cell, so pages show a gap
// while they slide.
static engine::Object* CardFace(engine::Object& content, const std::string& name, engine::Color colour) {
  // The cell takes the full 720 x 600 page and the face is inset by 24 on each side, which leaves
  // 672 x 552. Two cells side by side thus show 48 between their faces.
  engine::Object* cell = UiFactory::Rect(&content, name, Place::Centered(kPageSize))->gameObject();
  cell->AddComponent<engine::ui::LayoutElement>();
  return UiFactory::Image(cell, "Face", Place::Fill(24), Shapes::RoundedRect(), colour, Theme::CardRadius)->gameObject();
}

void HomeSceneBuilder::ActivityCard(engine::Object& content, const Activity& activity) {
  engine::Object* face = CardFace(content, std::string(activity.name) + "Card", activity.colour);
  UiFactory::Image(face, "Glow", Place::Centered({380, 380}, {0, 70}), Shapes::Disc(), Theme::White.WithAlpha(0.28f));
  UiFactory::Icon(face, "Icon", activity.icon, Place::Centered({330, 330}, {0, 70}));
  UiFactory::Label(face, "Label", Place::At({0.5f, 0}, {0.5f, 0}, {-60, 40}, {420, 130}), _(activity.label), 72,
                   Theme::White);
  GameManager* game = &game_;
  const Activity* row = &activity;
  UiFactory::RoundButton(face, "Play", Place::At({1, 0}, {1, 0}, {-30, 30}, {Theme::TapMin, Theme::TapMin}),
                         Theme::White, "play",
                         [game, row] {
                           // The panel goes first, so that it is not left lying over the activity
                           // that opens.
                           game->HideObject(game->MoreGamePanel.get());
                           game->Open(*row);
                         },
                         game);
}

// Builds the look and hands its parts to GameInfo: icon, name, button and link. The button gets no
// click handler here, so its action has to come through GameInfo.
void HomeSceneBuilder::OtherGameCard(engine::Object& content, const char* name, const char* icon, const char* link) {
  engine::Object* face = CardFace(content, "GameInfo", Theme::White);
  auto* info = face->AddComponent<GameInfo>();
  auto* iconBack = UiFactory::Image(face, "IconBack", Place::Centered({330, 330}, {0, 70}), Shapes::RoundedRect(),
                                    Theme::Sunflower, 60);
  info->Icon = UiFactory::Icon(iconBack->gameObject(), "Icon", icon, Place::Fill(40));
  info->GameName = UiFactory::Label(face, "GameName", Place::At({0.5f, 0}, {0.5f, 0}, {-60, 40}, {440, 130}), _(name),
                                    52, Theme::Ink);
  info->Download = UiFactory::RoundButton(face, "Download", Place::At({1, 0}, {1, 0}, {-30, 30}, {Theme::TapMin, Theme::TapMin}),
                                          Theme::Mint, "play", nullptr, nullptr);
  info->URLGame = link;
}

// Arrows beside the pager and one dot per page below it.
void HomeSceneBuilder::PageButtons(engine::Object& card, engine::Object& pager) {
  // Needs the ScrollSnap2 with its starting index already set, as the dots copy that index below.
  auto* snap = pager.GetComponent<ScrollSnap2>();
  // The arrows sit on the card and not in the pager, so their clicks hold a Ref and test it before
  // use.
  const engine::Ref<ScrollSnap2> ref = snap;
  UiFactory::RoundButton(&card, "SnapToPrev", Place::At({0, 0.5f}, {0.5f, 0.5f}, {50, 0}, {120, 120}),
                                      Theme::White, "back", [ref] { if (ref) ref->SnapToPrev(); }, snap);
  auto* next = UiFactory::RoundButton(&card, "SnapToNext", Place::At({1, 0.5f}, {0.5f, 0.5f}, {-50, 0}, {120, 120}),
                                      Theme::White, "back", [ref] { if (ref) ref->SnapToNext(); }, snap);
  // Both arrows use the same picture; a scale of -1 in x mirrors it for the next button.
  if (engine::Object* arrow = next->gameObject()->FindDescendant("Icon")) arrow->localScale = {-1, 1, 1};

  // Must equal the number of cells MoreGames adds, 6 + 2 = 8 with six activities, or dots and
  // pages fall out of step.
  const int count = static_cast<int>(Activities().size() + std::size(kOtherGames));
  constexpr float kDot = 34, kGap = 22;
  auto* row = UiFactory::Rect(&card, "PageDots", Place::At({0.5f, 0}, {0.5f, 0}, {0, 50}, {count * (kDot + kGap), kDot}));
  auto* dots = row->gameObject()->AddComponent<PageDots>();
  dots->pager = snap;
  // The dots count from the page the pager opens on, not from the card placed in front of it.
  dots->firstPage = snap->startingIndex;
  dots->current = Theme::Coral;
  dots->other = engine::Color::FromHex(0xD8CFE6);
  for (int i = 0; i < count; ++i) {
    // Centres the row on 0: eight dots with a step of 56 run from -3.5 * 56 = -196 to 196.
    const float x = (i - (count - 1) / 2.f) * (kDot + kGap);
    dots->dots.push_back(UiFactory::Image(row->gameObject(), "Dot " + std::to_string(i), Place::Centered({kDot, kDot}, {x, 0}), Shapes::Disc(),
                                          dots->other));
  }
}

}  // namespace Plumwick
