// GameScreen::Build: the game screen's objects. The picture fills the space between a top bar
// (back, hint) and the colour row; the completion panel lies over everything once the
// picture is finished: the snapshot in a sunny frame, the rewards, and save, share and done.
#include "ads/RewardAdButton.h"
#include "colorbynumber/framework/ScreenBackButton.h"
#include "colorbynumber/framework/ScreenManager.h"
#include "colorbynumber/game/ButtonSound.h"
#include "colorbynumber/game/ColorList.h"
#include "colorbynumber/game/ColorListItem.h"
#include "colorbynumber/game/GameScreen.h"
#include "colorbynumber/game/HighlightTexture.h"
#include "colorbynumber/game/HintButton.h"
#include "colorbynumber/game/PictureArea.h"
#include "colorbynumber/game/PictureScrollArea.h"
#include "colorbynumber/game/RegionNumbers.h"
#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/MenuScenery.h"
#include "ui/ScrollViews.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick::PictureColoring {
namespace {
// Heights of the bars above and below the picture. BuildPicture derives its viewport from the same
// two values, so a change here moves the picture along with the bars.
constexpr float kTopBar = 230;
constexpr float kColorRow = 300;

engine::ui::CanvasGroup* Group(engine::Object* object) { return object->AddComponent<engine::ui::CanvasGroup>(); }

// Viewport, scrolling content and picture logic share one object. The viewport stretches with its
// parent, less both bars in height, and shifts by half their difference to sit between them. In a
// parent 1920 high it is 1920 - 530 = 1390 high and centred 35 above the middle, so it runs from
// 300, the top of the colour row, to 1690, the bottom of the top bar.
void BuildPicture(GameScreen* screen, engine::Object* parent) {
  auto* viewport = UiFactory::Image(parent, "PictureScrollArea",
                                    {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (kColorRow - kTopBar) / 2}, {-40, -kTopBar - kColorRow}},
                                    nullptr, engine::Color::clear());
  // The image is fully transparent and exists to receive touches over the whole viewport,
  // including the space around the picture.
  viewport->raycastTarget = true;
  // Clips the content, which grows past the viewport when zoomed and would otherwise cover the
  // bars.
  viewport->gameObject()->AddComponent<engine::ui::RectMask2D>();
  auto* content = UiFactory::Rect(viewport->gameObject(), "Content", Place::Fill());
  auto* scroll = viewport->gameObject()->AddComponent<PictureScrollArea>();
  scroll->content = content;
  scroll->delayTillDrag = 1;
  auto* area = viewport->gameObject()->AddComponent<PictureArea>();
  area->pictureScrollArea = scroll;
  area->regionBackground = HighlightTexture::Make();
  area->borderSize = 8;
  area->borderColor = Theme::White;
  area->edgePadding = 20;
  screen->pictureArea = area;
  auto* numbers = viewport->gameObject()->AddComponent<RegionNumbers>();
  numbers->pictureArea = area;
}

// The list component sits on the gameplay object while its items go into the scrolling row inside
// the bar.
void BuildColorRow(GameScreen* screen, engine::Object* gameplay) {
  auto* bar = UiFactory::Image(gameplay, "ColorBar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kColorRow}}, Shapes::RoundedRect(),
                               Theme::White.WithAlpha(0.85f), 60);
  auto* scroll = ScrollViews::Row(*bar->gameObject(), *bar, "colorListContainer");
  ScrollViews::LaidOut(*scroll->content, 18, {40, 40, 20, 40});
  auto* list = gameplay->AddComponent<ColorList>();
  list->colorListContainer = scroll->content->gameObject();
  // Stands in for a prefab: a name and a function that builds one item under the parent it is
  // given.
  list->colorListItemPrefab = {"ColorListItem", [](engine::Object* parent) { return ColorListItem::Build(parent); }};
  screen->colorList = list;
}

void BuildTopBar(GameScreen* screen, engine::Object* gameplay) {
  engine::Object* top = UiFactory::Rect(gameplay, "TopBar", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, kTopBar}})->gameObject();
  // Gets no click handler of its own; leaving the screen and the click sound come from the two
  // components added below.
  engine::Object* back = UiFactory::RoundButton(top, "Back", Place::At({0, 0.5f}, {0, 0.5f}, {Theme::Margin, 0}, {170, 170}),
                                                Theme::White, "back", nullptr, screen)->gameObject();
  back->AddComponent<ScreenBackButton>();
  back->AddComponent<ButtonSound>()->soundId = "button_click";
  // The click handler holds a Ref and tests it, rather than keeping the raw pointer, so a click
  // after the screen is gone does nothing.
  engine::Ref<GameScreen> self(screen);
  auto* hint = UiFactory::RoundButton(top, "Hint", Place::At({1, 0.5f}, {1, 0.5f}, {-Theme::Margin, 0}, {170, 170}), Theme::Sunflower,
                                      "hint", [self] {
                                        if (self) self->OnHintButtonClicked();
                                      }, screen);
  auto* badge = UiFactory::Image(hint->gameObject(), "Count", Place::At({0, 1}, {0.5f, 0.5f}, {20, -20}, {76, 76}), Shapes::Disc(),
                                 Theme::Coral);
  // The badge overlaps the button's corner, so it must let taps through to the button.
  badge->raycastTarget = false;
  auto* hints = hint->gameObject()->AddComponent<HintButton>();
  hints->countText = UiFactory::Label(badge->gameObject(), "countText", Place::Fill(), "0", 44, Theme::White);
  // With no hint left, a hint for watching an advertisement.
  auto* reward = UiFactory::RoundButton(top, "RewardHint", Place::At({1, 0.5f}, {1, 0.5f}, {-Theme::Margin - 200, 0}, {150, 150}),
                                        Theme::Sky, "ad", nullptr, screen);
  engine::Ref<RewardAdButton> rewards(reward->gameObject()->AddComponent<RewardAdButton>());
  reward->onClick.AddListener([rewards] {
    if (rewards) rewards->RewardHint();
  });
  // Starts hidden. The HintButton is given the object and, with it, the control over when it
  // appears.
  reward->gameObject()->SetActive(false);
  hints->RewardButton = reward->gameObject();
}

// A pill below the top bar, kept active but transparent until ShowNotification fades it in.
void BuildNotification(GameScreen* screen, engine::Object* object) {
  auto* pill = UiFactory::Image(object, "notificationContainer", Place::At({0.5f, 1}, {0.5f, 1}, {0, -260}, {900, 140}),
                                Shapes::RoundedRect(), Theme::Night, 70);
  pill->raycastTarget = false;
  screen->notificationContainer = Group(pill->gameObject());
  screen->notificationContainer->alpha = 0;
  // It would otherwise block touches on the picture below even while invisible.
  screen->notificationContainer->blocksRaycasts = false;
  screen->notificationText = UiFactory::Label(pill->gameObject(), "notificationText", Place::Fill(20), "", 50, Theme::White);
}

// One reward pill with an icon and a text. The returned object holds both, so switching it on or
// off shows or hides the whole line. The label is 560 - 140 = 420 wide and shifted 50 to the
// right, so it runs from 120 to 540 inside the pill and clears the icon, which ends at 116.
engine::Object* RewardLine(engine::Object* parent, const std::string& name, const std::string& icon, const std::string& text,
                           float y) {
  auto* pill = UiFactory::Image(parent, name, Place::At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {560, 120}), Shapes::RoundedRect(),
                                Theme::White, 60);
  pill->raycastTarget = false;
  UiFactory::Icon(pill->gameObject(), "Icon", icon, Place::At({0, 0.5f}, {0, 0.5f}, {20, 0}, {96, 96}));
  UiFactory::Label(pill->gameObject(), "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-140, 0}}, text, 58, Theme::Ink);
  return pill->gameObject();
}

// Builds the completion panel and hands the screen the parts it fills in later: the snapshot
// image, the two reward lines and the coin amount. The panel is left active; GameScreen's ResetUI
// makes it transparent and untouchable.
void BuildCompletion(GameScreen* screen, engine::Object* object, std::function<void()> onDone) {
  auto* panel = UiFactory::Image(object, "levelCompleteUI", Place::Fill(), Shapes::Gradient(Theme::SkyBottom, Theme::SkyTop), Theme::White);
  engine::Object* root = panel->gameObject();
  screen->levelCompleteUI = Group(root);
  MenuScenery::Sparkles(root, 10, Theme::White.WithAlpha(0.8f));
  UiFactory::Label(root, "Title", Place::At({0.5f, 1}, {0.5f, 1}, {0, -60}, {1000, 170}), _("Well done!"), 110, Theme::Coral);
  // Shadow, frame and snapshot are added in drawing order, each over the one before; the snapshot
  // is inset so that the frame shows as a border around it.
  engine::Object* card = UiFactory::Rect(root, "SnapshotCard", Place::Centered({820, 820}, {0, 230}))->gameObject();
  UiFactory::Shadow(card, Place::Fill(), Theme::CardRadius);
  UiFactory::Image(card, "Frame", Place::Fill(), Shapes::RoundedRect(), Theme::Sunflower, Theme::CardRadius)->raycastTarget = false;
  auto* shot = UiFactory::Rect(card, "ShareRawimage", Place::Fill(30))->gameObject()->AddComponent<engine::ui::RawImage>();
  shot->raycastTarget = false;
  screen->ShareRawimage = shot;
  engine::Object* rewards = UiFactory::Rect(root, "Rewards", Place::Centered({1000, 300}, {0, -340}))->gameObject();
  // The lines are 120 high and centred at 70 and -70, which leaves a gap of 20 between them. If
  // just one reward was won, its line keeps its place.
  screen->awardedCoinsTextContainer = RewardLine(rewards, "awardedCoinsTextContainer", "coin", _("coins"), 70);
  // Relies on the child name "Text" given in RewardLine; renaming it there breaks this lookup. The
  // word set above is a placeholder that LevelCompleted replaces with the number of coins.
  screen->awardedCoinsAmountText = screen->awardedCoinsTextContainer->Find("Text")->GetComponent<engine::ui::Text>();
  screen->awardedHintTextContainer = RewardLine(rewards, "awardedHintTextContainer", "hint", _("+1 hint"), -70);
  engine::Ref<GameScreen> self(screen);
  engine::Object* buttons = UiFactory::Rect(root, "Buttons", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {0, 200}})->gameObject();
  UiFactory::RoundButton(buttons, "SaveScreenshot", Place::At({0.5f, 0.5f}, {0.5f, 0.5f}, {-260, 0}, {190, 190}), Theme::Sky,
                         "gallery", [self] { if (self) self->SaveScreenshot(); }, screen);
  UiFactory::RoundButton(buttons, "ShareScreenshot", Place::At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {190, 190}), Theme::Violet,
                         "share", [self] { if (self) self->ShareScreenshot(); }, screen);
  // Done runs the callback passed to Build, so the caller decides where the child goes next. It is
  // moved, so it can't be used again below.
  UiFactory::RoundButton(buttons, "Done", Place::At({0.5f, 0.5f}, {0.5f, 0.5f}, {260, 0}, {190, 190}), Theme::Mint, "done",
                         std::move(onDone), screen);
}
// Over a level that could not be opened: a friendly card instead of an empty screen, and the
// way back to the pictures.
void BuildLevelError(GameScreen* screen, engine::Object* object) {
  auto* card = UiFactory::Popup(object, "LevelErrorPanel", engine::Color{0.1f, 0.1f, 0.2f, 0.35f}, Place::Centered({860, 860}),
                                Theme::Cream, Theme::CardRadius, false);
  engine::Object* face = card->gameObject();
  UiFactory::Icon(face, "Picture", "colorbynumber", Place::At({0.5f, 1}, {0.5f, 1}, {0, -70}, {260, 260}));
  UiFactory::Label(face, "Text", Place::At({0.5f, 1}, {0.5f, 1}, {0, -370}, {760, 200}), _("This picture could not be opened"),
                   64, Theme::Ink);
  // The way out when no picture came up. It goes through the ScreenManager, looked up at the
  // click, and not through onDone, which belongs to the completion panel.
  auto* back = UiFactory::ChunkyButton(face, "LevelErrorBack", Place::At({0.5f, 0}, {0.5f, 0}, {0, 60}, {600, 190}), Theme::Mint, 60,
                                       UiFactory::WithClick([] {
                                         if (ScreenManager::Exists()) ScreenManager::Instance()->Back();
                                       }),
                                       screen);
  // The icon and label go onto the button's child "Face", not onto the button's root object.
  engine::Object* backFace = back->gameObject()->Find("Face");
  UiFactory::Icon(backFace, "Icon", "back", Place::At({0, 0.5f}, {0, 0.5f}, {30, 0}, {120, 120}));
  UiFactory::Label(backFace, "Label", Place::At({0, 0.5f}, {0, 0.5f}, {170, 0}, {400, 120}), _("Other pictures"), 60, Theme::White);
  // The card's parent is stored rather than the card, so switching the panel on or off takes what
  // surrounds the card with it.
  screen->levelErrorPanel = face->parent();
}
}  // namespace

// Creates the objects from back to front, and the order matters because later siblings are drawn
// over earlier ones: background, picture, loading indicator, controls, completion panel,
// notification, error card. The notification comes after the completion panel so that a message
// can be read over it. Event handlers and callbacks are not connected here but in Initialize.
GameScreen* GameScreen::Build(engine::Object* parent, std::function<void()> onDone) {
  engine::Object* object = UiFactory::Rect(parent, "GameScreen", Place::Fill())->gameObject();
  auto* screen = object->AddComponent<GameScreen>();
  screen->id = "game";
  screen->showTransition = {true, AnimationType::Swipe, 0.35f};
  screen->hideTransition = {true, AnimationType::Swipe, 0.35f};
  // Covers the whole screen but takes no touches, as it is only decoration.
  UiFactory::Image(object, "Background", Place::Fill(), Shapes::Gradient(Theme::SkyBottom, Theme::Cream), Theme::White)->raycastTarget = false;
  BuildPicture(screen, object);
  auto* loading = UiFactory::Image(object, "levelLoadingIndicator", Place::Centered({160, 160}), Shapes::Disc(), Theme::Mint);
  loading->raycastTarget = false;
  MenuScenery::Breathe(loading->gameObject(), 0.15f, 0.8f);
  // Hidden until OnLevelLoading shows it; OnLevelLoadFinished hides it again whether or not the
  // load worked.
  loading->gameObject()->SetActive(false);
  screen->levelLoadingIndicator = loading->gameObject();
  // Holds the colour row and top bar under one group, so both fade and lose touch together on
  // completion. The picture is deliberately its sibling and stays visible while the controls fade.
  engine::Object* gameplay = UiFactory::Rect(object, "gameplayUI", Place::Fill())->gameObject();
  screen->gameplayUI = Group(gameplay);
  BuildColorRow(screen, gameplay);
  BuildTopBar(screen, gameplay);
  BuildCompletion(screen, object, std::move(onDone));
  BuildNotification(screen, object);
  BuildLevelError(screen, object);
  return screen;
}

}  // namespace Plumwick::PictureColoring
