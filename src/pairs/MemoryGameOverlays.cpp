/*
 * Builds the pause, game-over and victory overlays from shared parts. Frame makes the dimmed root
 * with its pop-in animation, card, badge and title; each public method then adds its own texts,
 * and Buttons lays out the row of actions and sets the focus. Button presses go to the controller
 * through member pointers. The score texts are made empty under fixed object names, for other code
 * to fill.
 */
#include "pairs/MemoryGameOverlays.h"

#include <string>
#include <vector>

#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "pairs/TOKGameController.h"
#include "pairs/TOKSelectButton.h"
#include "ui/MenuScenery.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick::TwoOfAKindGame {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Vec2 kCardSize{880, 1060};

// One button of an overlay. The label is kept untranslated and goes through _() only when Buttons
// builds the button.
struct Action {
  std::string name;  // the handler the button calls
  std::string icon;
  std::string label;
  Color face;
  void (TOKGameController::*handler)();
};

// The overlay pops in on unscaled time: it also shows while the game is paused.
std::vector<engine::TweenHandle> Show(engine::Object& overlay) {
  // Starts at 85 % and grows to full size in 0.35 s; OutBack overshoots a little before it
  // settles.
  overlay.localScale = engine::Vec3{0.85f, 0.85f, 1};
  auto* group = overlay.GetComponent<engine::ui::CanvasGroup>();
  std::vector<engine::TweenHandle> tweens;
  engine::TweenHandle grow = engine::Tweens::Scale(&overlay, 1.f, 0.35f);
  grow->SetEase(engine::Ease::OutBack).SetUpdate(true);
  tweens.push_back(grow);
  if (group) {
    // Set to transparent before the fade starts, or the overlay would flash at full strength
    // first. The fade ends at 0.2 s, before the growth does.
    group->alpha = 0;
    engine::TweenHandle fade = engine::ui::UiTweens::Fade(group, 1, 0.2f);
    fade->SetUpdate(true);
    tweens.push_back(fade);
  }
  return tweens;
}

// Returns the dim image's own object as the overlay. The card, badge, title and whatever the
// callers add are its children, so scaling or fading this one object moves them all together.
engine::Object* Frame(engine::Object* canvas, const std::string& name, const std::string& title,
                      const std::string& badgeIcon, Color badge) {
  auto* dim = UiFactory::Image(canvas, name, Place::Fill(), nullptr, Theme::Dim);
  dim->raycastTarget = true;  // nothing under the overlay takes a tap
  engine::Object* overlay = dim->gameObject();
  // Show looks for this group; without it the overlay would only grow, not fade.
  overlay->AddComponent<engine::ui::CanvasGroup>();
  auto* animator = overlay->AddComponent<engine::ui::Animator>();
  animator->AddState("Show", Show);
  animator->defaultState = "Show";

  const Place card = Place::Centered(kCardSize, {0, -40});
  UiFactory::Shadow(overlay, card, Theme::CardRadius, 0.3f, {0, -18});
  UiFactory::Image(overlay, "Card", card, Shapes::RoundedRect(), Theme::Cream, Theme::CardRadius);
  // The card's centre lies 40 below the middle and its half height is 530, so its top edge is at
  // 490. The badge's centre is also at 530 - 40 = 490, which leaves half the disc standing above
  // the card.
  auto* disc = UiFactory::Image(overlay, "Badge", Place::Centered({260, 260}, {0, kCardSize.y / 2 - 40}), Shapes::Disc(), badge);
  UiFactory::Image(disc->gameObject(), "Ring", Place::Fill(-10), Shapes::Ring(), Theme::White);
  UiFactory::Icon(disc->gameObject(), "Icon", badgeIcon, Place::Fill(50));
  UiFactory::Label(overlay, "Title", Place::Centered({800, 150}, {0, 260}), title, 100, Theme::Ink);
  return overlay;
}

// Lays the actions out as one centred row, in list order. The list must not be empty, since the
// first button made takes the focus.
void Buttons(engine::Object* overlay, TOKGameController* controller, const std::vector<Action>& actions) {
  const float width = 250, gap = 30;
  // Three buttons take 3 * 250 + 2 * 30 = 810 units, within the card's 880, with centres at -280,
  // 0 and 280. Two take 530, with centres at -140 and 140. A fourth would make 1090 and run off
  // the card.
  const float total = actions.size() * width + (actions.size() - 1) * gap;
  std::vector<engine::Object*> made;
  for (size_t i = 0; i < actions.size(); ++i) {
    const Action& action = actions[i];
    const float x = -total / 2 + width / 2 + i * (width + gap);
    // Copied out so that the click handler holds the member pointer itself and not a reference
    // into the list, which is gone once the overlay is built.
    auto handler = action.handler;
    auto* button = UiFactory::ChunkyButton(overlay, action.name, Place::Centered({width, 250}, {x, -370}), action.face,
                                           Theme::CardRadius, [controller, handler] { (controller->*handler)(); },
                                           controller);
    engine::Object* face = button->gameObject()->Find("Face");
    UiFactory::Icon(face, "Icon", action.icon, Place::At({0.5f, 1}, {0.5f, 1}, {0, -24}, {140, 140}));
    UiFactory::Label(face, "Label", Place::At({0.5f, 0}, {0.5f, 0}, {0, 14}, {230, 70}), _(action.label.c_str()), 46, Theme::White);
    made.push_back(button->gameObject());
  }
  auto* focus = overlay->AddComponent<TOKSelectButton>();
  focus->selectedButton = made.front();
  focus->forceSelect = true;
}

// The text starts empty, so the line shows nothing until its text is set.
engine::ui::Text* Line(engine::Object* parent, const std::string& name, float y, int size, Color colour) {
  return UiFactory::Label(parent, name, Place::Centered({780, 110}, {0, y}), "", size, colour);
}

// Shared by the overlays. N_ only marks the label for translation; these constants are made at
// program start, too early to fix a language.
const Action kRestart{"Restart", "restart", N_("Again"), Theme::Sunflower, &TOKGameController::Restart};
const Action kHome{"BackToHome", "home", N_("Home"), Theme::Sky, &TOKGameController::BackToHome};

}  // namespace

engine::Object* MemoryGameOverlays::Pause(engine::Object* canvas, TOKGameController* controller) {
  engine::Object* overlay = Frame(canvas, "pauseCanvas", _("Paused"), "pause", Theme::Violet);
  UiFactory::Label(overlay, "Hint", Place::Centered({780, 200}, {0, 40}), _("Take a little rest!"), 64, Theme::Ink);
  // Unpause comes first and so gets the focus; the other two overlays focus Restart.
  Buttons(overlay, controller,
          {{"Unpause", "play", N_("Play"), Theme::Mint, &TOKGameController::Unpause}, kRestart, kHome});
  return overlay;
}

engine::Object* MemoryGameOverlays::GameOver(engine::Object* canvas, TOKGameController* controller) {
  engine::Object* overlay = Frame(canvas, "gameOverCanvas", _("Time's up!"), "clock", Theme::Coral);
  // Positions add up through the parents: the score sits at 20 + 70 = 90 above the middle and the
  // high score at 20 - 60 = -40.
  engine::Object* menu = UiFactory::Rect(overlay, "BottomMenu", Place::Centered({800, 400}, {0, 20}))->gameObject();
  engine::Object* scores = UiFactory::Rect(menu, "ScoreTexts", Place::Centered({800, 120}, {0, 70}))->gameObject();
  Line(scores, "TextScore", 0, 80, Theme::Ink);
  engine::Object* best = UiFactory::Rect(menu, "HighScore", Place::Centered({800, 100}, {0, -60}))->gameObject();
  Line(best, "TextHighScore", 0, 56, UiFactory::Darker(Theme::Sunflower, 0.3f));
  Buttons(overlay, controller, {kRestart, kHome});
  return overlay;
}

engine::Object* MemoryGameOverlays::Victory(engine::Object* canvas, TOKGameController* controller) {
  engine::Object* overlay = Frame(canvas, "victoryCanvas", _("You found them all!"), "star", Theme::Gold);
  // A celebration: golden sparkles all over, and the star badge bouncing.
  MenuScenery::Sparkles(overlay, 14, Theme::Gold);
  // Finds the disc by the name that Frame gave it.
  MenuScenery::Breathe(overlay->Find("Badge"), 0.12f, 0.5f);
  // Both texts share one parent here, unlike in the game-over overlay, but end at the same
  // heights: 20 + 70 = 90 and 20 - 60 = -40.
  engine::Object* scores = UiFactory::Rect(overlay, "ScoreTexts", Place::Centered({800, 300}, {0, 20}))->gameObject();
  Line(scores, "TextScore", 70, 80, Theme::Ink);
  Line(scores, "TextHighScore", -60, 56, UiFactory::Darker(Theme::Sunflower, 0.3f));
  Buttons(overlay, controller, {kRestart, kHome});
  return overlay;
}

}  // namespace Plumwick::TwoOfAKindGame
