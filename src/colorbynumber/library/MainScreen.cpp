/*
 * Puts together a page from a top bar, a body holding two sub screens and a navigation bar with a
 * button for each. Build fills subScreens in the order of the buttons from left to right, and that
 * order also decides the direction of a transition. Initialize prepares the sub screens and opens
 * the first one. After that a click reaches ShowSubScreen with an id, which finds the index and
 * leaves the switch to Show.
 */
#include "colorbynumber/library/MainScreen.h"

#include "colorbynumber/library/LibraryScreen.h"
#include "colorbynumber/library/MyWorksScreen.h"
#include "common/CoinManager.h"
#include "common/SoundManager.h"
#include "common/Translate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/UiFactory.h"

namespace Plumwick::PictureColoring {
namespace {
// Both bar heights also enter the size and position of the body in Build, so the three areas keep
// meeting edge to edge when one is changed.
constexpr float kTopBar = 230;
constexpr float kNavBar = 210;

// The label comes in untranslated, marked with N_ by the caller, and is translated here. The
// returned button is in its unselected colours until Show selects it.
MainScreenSubNavButton* NavButton(engine::Object* bar, const std::string& name, float anchorX, const std::string& icon,
                                  const std::string& label, std::function<void()> onClick, const engine::Trackable* owner) {
  auto* button = UiFactory::ChunkyButton(bar, name, Place::At({anchorX, 0.5f}, {0.5f, 0.5f}, {0, 0}, {480, 150}), Theme::White, 75,
                                         std::move(onClick), owner);
  // The icon, the label and the changing colour all go on the child "Face" of the button, so this
  // depends on that name.
  engine::Object* face = button->gameObject()->Find("Face");
  auto* nav = button->gameObject()->AddComponent<MainScreenSubNavButton>();
  nav->background = face->GetComponent<engine::ui::Image>();
  nav->buttonIcon = UiFactory::Icon(face, "Icon", icon, Place::At({0, 0.5f}, {0, 0.5f}, {30, 0}, {100, 100}));
  // The text keeps clear of the icon and of the rounded end.
  nav->buttonText = UiFactory::Label(face, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {55, 0}, {-170, 0}}, _(label.c_str()), 58, Theme::Ink);
  // Dark text goes with the white background and white text with the mint one that SetSelected
  // applies.
  nav->normalColor = Theme::Ink;
  nav->selectedColor = Theme::White;
  return nav;
}
}  // namespace

// Text and background change together, as either text colour would be hard to read on the other
// background. The text colours come from the fields, the background colours are fixed here.
void MainScreenSubNavButton::SetSelected(bool selected) {
  if (buttonText) buttonText->SetColor(selected ? selectedColor : normalColor);
  if (background) background->SetColor(selected ? Theme::Mint : Theme::White);
}

MainScreen* MainScreen::Build(engine::Object* parent, std::function<void()> onHome, std::function<void()> onSettings) {
  engine::Object* object = UiFactory::Rect(parent, "MainScreen", Place::Fill())->gameObject();
  auto* screen = object->AddComponent<MainScreen>();
  screen->id = "main";
  screen->showTransition = {true, AnimationType::Swipe, 0.35f};
  screen->hideTransition = {true, AnimationType::Swipe, 0.35f};

  // The body fills what the bars leave. At a height of 1920 it is 1920 - 230 - 210 = 1480 high and
  // its centre moves by (210 - 230) / 2 = -10, so its edges lie 230 below the top and 210 above
  // the bottom.
  engine::Object* body = UiFactory::Rect(object, "Body", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (kNavBar - kTopBar) / 2}, {0, -kTopBar - kNavBar}})
                             ->gameObject();
  LibraryScreen* library = LibraryScreen::Build(body);
  MyWorksScreen* works = MyWorksScreen::Build(body);

  engine::Object* top = UiFactory::Rect(object, "TopBar", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, kTopBar}})->gameObject();
  UiFactory::RoundButton(top, "HomeBack", Place::At({0, 0.5f}, {0, 0.5f}, {Theme::Margin, 0}, {170, 170}), Theme::White, "home",
                         std::move(onHome), screen);
  auto* title = UiFactory::Image(top, "Title", Place::At({0, 0.5f}, {0, 0.5f}, {240, 0}, {340, 130}), Shapes::RoundedRect(),
                                 Theme::Mint, 65);
  title->raycastTarget = false;
  UiFactory::Label(title->gameObject(), "Text", Place::Fill(10), _("Numbers"), 62, Theme::White);
  auto* coins = UiFactory::Image(top, "Coins", Place::At({1, 0.5f}, {1, 0.5f}, {-230, 0}, {250, 120}), Shapes::RoundedRect(),
                                 Theme::White, 60);
  coins->raycastTarget = false;
  UiFactory::Icon(coins->gameObject(), "Coin", "coin", Place::At({0, 0.5f}, {0, 0.5f}, {12, 0}, {96, 96}));
  screen->coinsText = UiFactory::Label(coins->gameObject(), "coinsText", Place::At({1, 0.5f}, {1, 0.5f}, {-16, 0}, {130, 100}),
                                       "0", 56, Theme::Ink);
  UiFactory::RoundButton(top, "Settings", Place::At({1, 0.5f}, {1, 0.5f}, {-Theme::Margin, 0}, {170, 170}), Theme::White,
                         "settings", std::move(onSettings), screen);

  engine::Object* nav = UiFactory::Rect(object, "NavBar", {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, kNavBar}})->gameObject();
  engine::Ref<MainScreen> self(screen);
  // Makes the click handler for one sub screen. The id is kept as a bare pointer, so it must
  // outlive the button, as the string literals below do.
  auto show = [self](const char* id) {
    return [self, id] {
      SoundManager::Play(SoundManager::Sound::Click);
      if (self) self->ShowSubScreen(id);
    };
  };
  // The ids given to show must equal those that the sub screens' own Build methods set, or the
  // click finds no screen.
  screen->subScreens.push_back({library, NavButton(nav, "LibraryTab", 0.27f, "colorbynumber", N_("Library"), show("library"), screen)});
  screen->subScreens.push_back({works, NavButton(nav, "MyWorksTab", 0.73f, "rate", N_("My Works"), show("my_works"), screen)});
  return screen;
}

void MainScreen::Initialize() {
  Screen::Initialize();
  for (SubScreen& sub : subScreens) {
    if (!sub.screen) continue;
    // Replaces the sub screen's own transitions before its first Hide, so the swipe inside the
    // page is set in one place.
    sub.screen->showTransition = {true, AnimationType::Swipe, 0.3f};
    sub.screen->hideTransition = {true, AnimationType::Swipe, 0.3f};
    sub.screen->CG();
    sub.screen->Initialize();
    sub.screen->gameObject()->SetActive(true);
    // Hidden at once, without a transition, so that only the sub screen opened below is on view at
    // the start.
    sub.screen->Hide(false, true);
  }
  if (!subScreens.empty()) Show(0, true);
}

// Null until the first Show has finished, so callers check the result.
Screen* MainScreen::CurrentSubScreen() const {
  return currentSubScreen >= 0 ? subScreens[static_cast<size_t>(currentSubScreen)].screen.get() : nullptr;
}

// The index must be below subScreens.size(); both callers see to that.
void MainScreen::Show(size_t index, bool immediate) {
  // Moving to a lower index counts as going back: from 1 to 0 gives true, from 0 to 1 false. The
  // very first show counts as back too. Old and new screen get the same value, so they move in the
  // same direction.
  const bool back = currentSubScreen < 0 || currentSubScreen > static_cast<int>(index);
  if (currentSubScreen >= 0) {
    SubScreen& old = subScreens[static_cast<size_t>(currentSubScreen)];
    if (old.screen) old.screen->Hide(back, immediate);
    if (old.navButton) old.navButton->SetSelected(false);
  }
  SubScreen& sub = subScreens[index];
  if (sub.screen) sub.screen->Show(back, immediate);
  if (sub.navButton) sub.navButton->SetSelected(true);
  // Set last, so during the Hide and Show above CurrentSubScreen still returns the old screen.
  currentSubScreen = static_cast<int>(index);
}

void MainScreen::ShowSubScreen(const std::string& subScreenId) {
  for (size_t i = 0; i < subScreens.size(); ++i)
    if (subScreens[i].screen && subScreens[i].screen->id == subScreenId) {
      // Asking for the current sub screen changes nothing, and an unknown id ends the loop without
      // effect.
      if (static_cast<int>(i) != currentSubScreen) Show(i, false);
      return;
    }
}

// The sub screen does not change when the whole page comes back, so it is told here; both sub
// screens use the call to refresh their grids.
void MainScreen::OnShowing() {
  if (Screen* sub = CurrentSubScreen()) sub->OnShowing();
}

void MainScreen::OnHiding() {
  if (Screen* sub = CurrentSubScreen()) sub->OnHiding();
}

void MainScreen::Update() {
  const int coins = CoinManager::CoinCount();
  // Runs each frame but writes the text only when the count changed. shownCoins starts at -1, so a
  // first count of 0 is written as well. Without a text the count is not noted as shown.
  if (coins == shownCoins || !coinsText) return;
  shownCoins = coins;
  coinsText->SetText(std::to_string(coins));
}

}  // namespace Plumwick::PictureColoring
