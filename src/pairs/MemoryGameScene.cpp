/*
 * Builds the whole pairs scene in code: sound objects, background, card board with its controller,
 * top bar, score and coin pills, timer, coin burst and overlays. The board comes early because the
 * bar and the overlays call its controller. Build order is also drawing order on the canvas, so
 * the overlays come last and cover the rest. The rectangles that depend on the screen's shape are
 * collected in a Layout, which Arrange places whenever ResponsiveLayout calls it with a canvas
 * size.
 */
#include "pairs/MemoryGameScene.h"

#include <string>

#include "common/CoinManager.h"
#include "common/SoundManager.h"
#include "common/Translate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pairs/CoinBurst.h"
#include "pairs/MemoryGameOverlays.h"
#include "pairs/MemoryRules.h"
#include "pairs/PairsCard.h"
#include "pairs/PairsContent.h"
#include "pairs/PairsGridFit.h"
#include "pairs/TOKAnimateColors.h"
#include "pairs/TOKGameController.h"
#include "pairs/TOKGlobalMusic.h"
#include "pairs/TOKLoadLevel.h"
#include "pairs/TOKPairsImage.h"
#include "pairs/TOKToggleSound.h"
#include "ui/MenuScenery.h"
#include "ui/ResponsiveLayout.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick::TwoOfAKindGame {
namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::RectTransform;

// These heights set the rows' positions in Arrange as well as the sizes of the parts, so a change
// here also moves the board's top edge.
constexpr float kBarTop = 40;      // canvas units from the top
constexpr float kBarHeight = 170;
constexpr float kInfoHeight = 130;

// One board colour per level, in turn: bright, and dark enough for the white star on the back.
const std::vector<Color> kBoardColours = {Theme::Sky, Theme::Coral, Theme::Violet, Theme::Mint, Theme::Pink,
                                          Color::FromHex(0xFF9A3C)};

// The rectangles the layout moves between portrait and landscape.
struct Layout {
  // All four must be set before the layout callback is made: Arrange uses them without a null
  // check.
  RectTransform* score = nullptr;
  RectTransform* coins = nullptr;
  RectTransform* timer = nullptr;
  RectTransform* board = nullptr;
};

// Makes two separate tagged objects, so that effects and music can be muted apart from each other.
// Only the effects object is returned.
engine::Object* SoundPlayers() {
  // Effects follow the app's sound switch; the music has its own button in the game.
  engine::Object* sound = engine::Object::Create("Sound");
  sound->tag = "Sound";
  auto* player = sound->AddComponent<engine::AudioSource>();
  // This source has no clip of its own at the start, so there is nothing to play on waking.
  player->playOnAwake = false;
  // Read once, while the scene is built. Without a SoundManager the effects stay audible.
  player->mute = SoundManager::instance && SoundManager::instance->EffectMuet;

  engine::Object* music = engine::Object::Create("Music");
  // The music button in TopBar names this same tag; change both together.
  music->tag = "Music";
  music->AddComponent<TOKGlobalMusic>();
  auto* tune = music->AddComponent<engine::AudioSource>();
  tune->clip = engine::Resources::LoadAudioClip("sounds/music_loop.wav");
  tune->loop = true;
  return sound;
}

// Makes a rounded panel with an icon disc at its left end, centred for now; Arrange moves it to
// its corner later.
RectTransform* Pill(engine::Object* parent, const std::string& name, const std::string& icon, Color tint) {
  // Arrange counts this width of 400 twice when it sizes the timer between the pills, so the two
  // have to agree.
  auto* pill = UiFactory::Rect(parent, name, Place::Centered({400, kInfoHeight}));
  engine::Object* o = pill->gameObject();
  // Anchors at opposite corners with no extra size: the part stretches with the pill.
  const Place fill{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}};
  UiFactory::Shadow(o, fill, kInfoHeight / 2, 0.18f, {0, -8});
  // A radius of 65, half the height of 130, makes the ends full half circles.
  UiFactory::Image(o, "Face", fill, Shapes::RoundedRect(), Theme::White.WithAlpha(0.92f), kInfoHeight / 2);
  // The disc is 150 across and centred 65 from the left end, so it covers -10 to 140 and also
  // stands 10 units out above and below the pill. Arrange leaves room for this.
  auto* disc = UiFactory::Image(o, "Badge", Place::At({0, 0.5f}, {0.5f, 0.5f}, {kInfoHeight / 2, 0},
                                                    {kInfoHeight + 20, kInfoHeight + 20}),
                                Shapes::Disc(), tint);
  UiFactory::Icon(disc->gameObject(), "Icon", icon, Place::Fill(22));
  return pill;
}

engine::ui::Text* PillText(RectTransform* pill, const std::string& name, const std::string& text) {
  // Stretched, less 160 in width and moved 70 to the right: in a pill of 400 the text gets 240
  // units, from 150 to 390, which starts 10 after the badge.
  return UiFactory::Label(pill->gameObject(), name, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {70, 0}, {-160, -20}}, text, 84,
                          Theme::Ink);
}

void TopBar(engine::Object* canvas, TOKGameController* controller) {
  // Hangs from the top edge and stretches with the canvas, less one margin on each side.
  auto* bar = UiFactory::Rect(canvas, "TopBar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -kBarTop}, {-2 * Theme::Margin, kBarHeight}});
  engine::Object* o = bar->gameObject();

  // Named like the home button of every mode scene.
  auto* home = UiFactory::RoundButton(o, "HomeBack", Place::At({0, 0.5f}, {0, 0.5f}, {}, {kBarHeight, kBarHeight}),
                                      Theme::White, "home", nullptr, nullptr);
  // The button is made without a handler because this component lives on the button's own object
  // and can only be added once that exists. The click is connected afterwards.
  auto* leave = home->gameObject()->AddComponent<TOKLoadLevel>();
  leave->loadDelay = 0.15f;
  leave->soundLoad = engine::Resources::LoadAudioClip("sounds/Click.wav");
  home->onClick.AddListener([leave] { leave->LoadLevel(); }, leave);

  // Between the home button and the two on the right.
  auto* title = UiFactory::Label(o, "Title", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-kBarHeight / 2, 0}, {-3.4f * kBarHeight - 60, 0}},
                                 _("Memory"), 96, Theme::White);
  auto* colours = title->gameObject()->AddComponent<TOKAnimateColors>();
  colours->colorList = {Theme::Violet, Theme::Coral, Theme::Sky, UiFactory::Darker(Theme::Mint, 0.1f)};
  colours->changeTime = 1.5f;
  colours->changeSpeed = 5;
  MenuScenery::Breathe(title->gameObject(), 0.04f, 1.6f);

  UiFactory::RoundButton(o, "PauseButton", Place::At({1, 0.5f}, {1, 0.5f}, {}, {kBarHeight, kBarHeight}), Theme::White,
                         "pause", [controller] { controller->PauseButton(); }, controller);
  // The pause button takes the last 170 units of the bar; this one's right edge is 170 + 30 = 200
  // from the end, which leaves a gap of 30.
  auto* music = UiFactory::RoundButton(o, "ToggleSound",
                                       Place::At({1, 0.5f}, {1, 0.5f}, {-kBarHeight - 30, 0}, {kBarHeight, kBarHeight}),
                                       Theme::White, "music", nullptr, nullptr);
  auto* toggle = music->gameObject()->AddComponent<TOKToggleSound>();
  // Must equal the tag SoundPlayers gives the music object; the effects object has another tag, so
  // this button is not aimed at it.
  toggle->soundObjectTag = "Music";
  music->onClick.AddListener(UiFactory::WithClick([toggle] { toggle->ToggleSound(); }), toggle);
}

// Stacks the timer from back to front: track, bar, rim, clock, text. The rim has to come after the
// bar, since it hides the bar's square corners.
RectTransform* Timer(engine::Object* canvas) {
  auto* timer = UiFactory::Rect(canvas, "TimerIcon", Place::Centered({900, 90}));
  engine::Object* o = timer->gameObject();
  const Color track = Color::FromHex(0x6E5FA8);
  // Both radii follow from the row's height of 90: 45 is half of it, and the rim's 33 is half of
  // the 66 left after an inset of 12 above and below. Another height needs other radii.
  UiFactory::Image(o, "Track", Place::Fill(), Shapes::RoundedRect(), track, 45);
  auto* bar = UiFactory::Image(o, "Bar", Place::Fill(12), nullptr, Theme::Mint);
  // Filled from the left, so as the fill amount falls the bar shrinks towards the clock.
  bar->SetType(engine::ui::Image::Type::Filled);
  bar->SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
  bar->SetFillOrigin(engine::ui::Image::Origin::Left);
  // Rounds the bar's ends: the track's colour everywhere but a rounded hole.
  UiFactory::Image(o, "Rim", Place::Fill(12), Shapes::Frame(), track, 33);
  // The disc is 150 across on a row 90 high, so it stands out 30 above and 30 below. Centred 10
  // inside the left end, it also reaches 65 beyond it.
  auto* clock = UiFactory::Image(o, "Clock", Place::At({0, 0.5f}, {0.5f, 0.5f}, {10, 0}, {150, 150}), Shapes::Disc(),
                                 Theme::White);
  UiFactory::Icon(clock->gameObject(), "Icon", "clock", Place::Fill(16));
  UiFactory::Label(o, "Text", Place::At({1, 0.5f}, {1, 0.5f}, {-30, 0}, {160, 80}), "", 60, Theme::White);
  // Only a named state is added, with no default, unlike the overlays' animators: the shake is
  // there to be started when time runs out.
  auto* animator = o->AddComponent<engine::ui::Animator>();
  animator->AddState("TimeUp", [](engine::Object& target) -> std::vector<engine::TweenHandle> {
    return {engine::Tweens::ShakePosition(&target, 0.6f, 16, 14)};
  });
  return timer;
}

// Builds the play area and fills the controller's fields from the scene. It also stores the area
// in layout.board, which Arrange later insets below the bar and the info row.
TOKGameController* Board(engine::Object* canvas, Layout& layout) {
  auto* area = UiFactory::Rect(canvas, "GameController", Place::Fill());
  layout.board = area;
  engine::Object* o = area->gameObject();
  auto* controller = o->AddComponent<TOKGameController>();
  o->AddComponent<engine::ui::CanvasGroup>();
  o->AddComponent<TOKPairsImage>()->pairsImage = PairsContent::LoadPictures();

  // The cursor draws under the cards: a golden frame around the selected one.
  auto* cursor = UiFactory::Image(o, "Cursor", Place::Centered({300, 380}), Shapes::RoundedRect(), Theme::Gold,
                                  Theme::CardRadius);
  MenuScenery::Breathe(cursor->gameObject(), 0.03f, 0.6f);

  auto* grid = UiFactory::Rect(o, "cardsGridObject", Place::Fill());
  auto* layoutGroup = grid->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  layoutGroup->childAlignment = engine::ui::TextAnchor::MiddleCenter;
  layoutGroup->centerPartialLine = true;  // 8 cards in 3 columns: the last two in the middle
  grid->gameObject()->AddComponent<PairsGridFit>();

  controller->deal.cardPrefab = PairsCard::Template();
  // The controller gets the card twice: as the prefab, and as this copy inside the grid. The copy
  // is switched off so that it doesn't show up as a card of its own.
  engine::Object* cardTemplate = engine::Object::Instantiate(controller->deal.cardPrefab, grid->gameObject());
  cardTemplate->name = "cardObject";
  cardTemplate->SetActive(false);
  controller->deal.cardObject = cardTemplate->GetComponent<RectTransform>();
  controller->deal.cardsGridObject = grid;
  controller->deal.gridLayoutObject = layoutGroup;
  controller->deal.cardColors = kBoardColours;
  // Score and time come from the shared rules, so balancing the game needs no change here.
  controller->bonusPerLevel = Rules.scorePerPair;
  controller->scoreboard.time = Rules.secondsPerBoard;
  controller->endlessMode = false;
  controller->mainMenuLevelName = "New";
  // One true goes to all seven fields, from right to left; no clips are loaded for them here.
  controller->soundSelect = controller->soundCorrect = controller->soundWrong = controller->soundTimeUp =
      controller->soundLevelUp = controller->soundGameOver = controller->soundVictory = true;
  return controller;
}

// Places the movable rectangles for one canvas size. It sets every value that differs between the
// two shapes, so it can run again after each turn of the screen.
void Arrange(const Layout& layout, Vec2 canvas) {
  const bool wide = ResponsiveLayout::IsLandscape(canvas);
  // Negative because positions count down from the top edge: -(40 + 170 + 40) = -250, so the pills
  // cover 250 to 380 below it.
  const float infoY = -(kBarTop + kBarHeight + 40);
  // Portrait: the timer's row under the pills, with room for its clock and the badges.
  const float boardTop = kBarTop + kBarHeight + 40 + kInfoHeight + (wide ? 40 : 190);
  // The score pill gets another 20 on top of this, as its badge sticks out 10 units past the
  // pill's left end.
  const float side = Theme::Margin + 20;
  // Anchor and pivot are the same corner, so the position is simply the distance between the
  // pill's corner and the canvas's. The coins mirror this on the right.
  layout.score->SetAnchors({0, 1}, {0, 1});
  layout.score->SetPivot({0, 1});
  layout.score->SetAnchoredPosition({side + 20, infoY});
  layout.coins->SetAnchors({1, 1}, {1, 1});
  layout.coins->SetPivot({1, 1});
  layout.coins->SetAnchoredPosition({-side, infoY});
  layout.timer->SetAnchors({0.5f, 1}, {0.5f, 1});
  // The width left between the pills: with a side of 60 and a canvas 2400 wide, 2400 - 800 - 240 -
  // 160 = 1200. The timer then runs from 600 to 1800, while the score pill ends at 480, which
  // leaves room for the clock's overhang of 65.
  if (wide) {
    // One row: score, timer, coins.
    layout.timer->SetSizeDelta({canvas.x - 2 * 400 - 4 * side - 160, 90});
    // Half a pill's height lower, at -315, so the timer's centre lines up with the middle of the
    // pills.
    layout.timer->SetAnchoredPosition({0, infoY - kInfoHeight / 2});
  } else {
    // Being 80 narrower and moved 40 to the right, the timer still ends at the right side but
    // starts 80 units further in on the left, where the clock reaches out 65.
    layout.timer->SetSizeDelta({canvas.x - 2 * side - 80, 90});
    // The centre lies at -250 - 130 - 100 = -480, so the clock covers 405 to 555 below the top.
    // The badges end at 390 and the board starts at 250 + 130 + 190 = 570, which leaves 15 units
    // on either side.
    layout.timer->SetAnchoredPosition({40, infoY - kInfoHeight - 100});
  }
  layout.board->SetAnchors({0, 0}, {1, 1});
  // The board stretches with the canvas, so these are its insets: left and bottom here, right and
  // top below, where they are negative because they point inwards.
  layout.board->SetOffsetMin({side, Theme::Margin});
  layout.board->SetOffsetMax({-side, -boardTop});
}

}  // namespace

void BuildMemoryGameScene(engine::Scene&) {
  MenuScenery::Camera(Theme::Pink);
  SoundPlayers();
  engine::Object* canvas = UiFactory::Canvas("Canvas", 0, true);
  auto* background = UiFactory::Image(canvas, "Background", Place::Fill(),
                                      Shapes::Gradient(Color::FromHex(0xFF9EC7), Color::FromHex(0x8FD3FF)), Theme::White);
  auto* drift = background->gameObject()->AddComponent<TOKAnimateColors>();
  drift->colorList = {Theme::White, Color::FromHex(0xFFE9F3), Color::FromHex(0xE8F6FF), Color::FromHex(0xFFF6DD)};
  drift->changeTime = 4;
  drift->changeSpeed = 0.5f;
  // Added before the board, so these sparkles stay behind the cards.
  MenuScenery::Sparkles(canvas, 6, Theme::White.WithAlpha(0.5f));

  Layout layout;
  // Comes before the bar and the overlays, whose buttons need the controller.
  TOKGameController* controller = Board(canvas, layout);
  TopBar(canvas, controller);
  RectTransform* score = Pill(canvas, "ScorePanel", "star", Theme::Sunflower);
  PillText(score, "ScoreText", "0000");
  RectTransform* coins = Pill(canvas, "CoinPanel", "coin", Theme::Gold);
  auto* wallet = coins->gameObject()->AddComponent<CoinManager>();
  // Shows the current count at once and joins the wallet's list of coin texts.
  wallet->CoinTexts.push_back(PillText(coins, "CoinText", std::to_string(CoinManager::CoinCount())));
  layout.score = score;
  layout.coins = coins;
  layout.timer = Timer(canvas);

  // Made after the board and the pills so that the coins fly above both, but before the overlays,
  // which cover them.
  auto* burst = UiFactory::Rect(canvas, "CoinAnim", Place::Fill())->gameObject()->AddComponent<CoinBurst>();
  // The coins fly to the disc that Pill names "Badge". The result of Find is used unchecked, so
  // the name must stay the same in both places.
  burst->target = coins->gameObject()->Find("Badge")->GetComponent<RectTransform>();
  controller->CoinAnim = burst;
  // These three are siblings added after everything else, so that their dimming lies over the
  // board, the bar and the pills.
  controller->overlays.pauseCanvas = MemoryGameOverlays::Pause(canvas, controller);
  controller->overlays.gameOverCanvas = MemoryGameOverlays::GameOver(canvas, controller);
  controller->overlays.victoryCanvas = MemoryGameOverlays::Victory(canvas, controller);

  auto* fit = canvas->AddComponent<ResponsiveLayout>();
  fit->canvas = canvas->GetComponent<RectTransform>();
  // The layout is captured by value: the local variable ends with this function, but the callback
  // runs later. The copy holds the pointers as they are now, so all of them have to be set above
  // this line.
  fit->layout = [layout](Vec2 size) { Arrange(layout, size); };
}

}  // namespace Plumwick::TwoOfAKindGame
