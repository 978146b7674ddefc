/*
 * Assembles the colour-by-number scene and wires its parts together. The managers go on a
 * controller object first, then the canvas gets the screens and popups, and callbacks join the two
 * sides. The game state reaches the screens, popups and ads through SceneNavigation, while screen
 * changes are reported back to the game state. A level id stored before the scene starts waits in
 * PendingLevel until SceneNavigation's first Update, which starts that level once.
 */
#include "colorbynumber/library/ColorByNumberScene.h"

#include "ads/AdManager.h"
#include "colorbynumber/framework/PopupManager.h"
#include "colorbynumber/framework/SaveManager.h"
#include "colorbynumber/framework/ScreenManager.h"
#include "colorbynumber/game/GameEventManager.h"
#include "colorbynumber/game/GameManager.h"
#include "colorbynumber/game/GameNavigation.h"
#include "colorbynumber/game/GameScreen.h"
#include "colorbynumber/game/LevelCatalog.h"
#include "colorbynumber/game/NotEnoughCoinsPopup.h"
#include "colorbynumber/game/PermissionsPopup.h"
#include "colorbynumber/game/PictureCreator.h"
#include "colorbynumber/game/SettingsPopup.h"
#include "colorbynumber/game/SoundManagerBynumber.h"
#include "colorbynumber/levels/LoadManager.h"
#include "colorbynumber/library/MainScreen.h"
#include "colorbynumber/library/SelectLevelPopup.h"
#include "common/CoinManager.h"
#include "common/HomeBack.h"
#include "common/SoundManager.h"
#include "common/Translate.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "share/ShareManager.h"
#include "ui/ConfirmPanel.h"
#include "ui/MenuScenery.h"
#include "ui/Shapes.h"
#include "ui/Theme.h"
#include "ui/Toast.h"
#include "ui/UiFactory.h"

namespace Plumwick::PictureColoring {
namespace {

constexpr const char* NotSavedMessage = N_("Sorry, your picture could not be saved. Is the device full?");
constexpr float kErasePicture = 400;  // inside the question card's picture frame

// A function-local static is built on first use, so the id can be stored before the scene or its
// components exist.
std::string& PendingLevel() {
  static std::string id;
  return id;
}

// The game state's way to the screens, the popups of this scene and the ad manager.
class SceneNavigation : public engine::Component, public GameNavigation {
 public:
  // The managers are looked up at the time of the call; if one does not exist, the request is
  // dropped without an error.
  void ShowScreen(const std::string& screenId) override {
    if (ScreenManager::Exists()) ScreenManager::Instance()->Show(screenId);
  }
  void ShowPopup(const std::string& popupId, ObjectList inData, PopupClosed onClosed) override {
    if (PopupManager::Exists()) PopupManager::Instance()->Show(popupId, std::move(inData), std::move(onClosed));
  }
  void ShowInterstitial() override {
    if (AdManager::instance) AdManager::instance->ShowInterstitial();
  }
  // The question card takes over onYes, and the picture in question is built below the card's
  // picture object, fitted with kErasePicture.
  void AskToErase(const LevelDataPtr& level, std::function<void()> onYes) override {
    ConfirmPanel* ask = ConfirmPanel::Ask({_("Erase this picture?"), _("Yes, erase"), _("Keep it"), "", ""}, std::move(onYes));
    auto* holder = UiFactory::Rect(ask->picture(), "Level", Place::Centered({100, 100}));
    auto* creator = UiFactory::Rect(holder->gameObject(), "picture_creator", Place::Centered({100, 100}))
                        ->gameObject()->AddComponent<PictureCreator>();
    creator->SetupFitted(level, *holder, kErasePicture);
  }

 protected:
  // On the first frame, once the screens have started on "main".
  void Update() override {
    // The flag is set before the work starts, so the level is tried on one frame only, whether or
    // not it is found.
    if (started_) return;
    started_ = true;
    const std::string id = std::move(PendingLevel());
    // A moved-from string has an unspecified value, so it is cleared explicitly. An id left here
    // would open the level again the next time the scene is built.
    PendingLevel().clear();
    if (id.empty() || !GameManager::Exists()) return;
    for (const LevelDataPtr& level : GameManager::Instance()->AllLevels())
      if (level->Id() == id) {
        // Starts the level directly, without the route through LevelSelected that a tap in the
        // grid takes. The return skips the warning below.
        GameManager::Instance()->StartLevel(level);
        return;
      }
    engine::Log::Warn("--select level:" + id + ": no such level");
  }

 private:
  bool started_ = false;
};

// The music loop and the button clicks of the mode; the effects of the game itself go through
// the app's sound manager.
void AddSounds(engine::Object* controller) {
  auto* sounds = controller->AddComponent<SoundManagerBynumber>();
  const std::string folder = engine::Resources::PathOf("sounds");
  auto clip = [&](const char* name) -> engine::AudioClipHandle {
    const std::string path = folder + "/" + name + ".wav";
    // A missing sound file yields a null clip instead of a load attempt; its entry still appears
    // in soundInfos under the same name.
    return engine::Files::Exists(path) ? engine::AudioClip::Load(path) : nullptr;
  };
  using Type = SoundManagerBynumber::SoundType;
  sounds->soundInfos = {{"music", clip("music_loop"), Type::Music, true, 0.45f},
                        {"button_click", clip("Click"), Type::SoundEffect, false, 1}};
}

}  // namespace

// Has to run before the scene's first Update, since the id is read there and not looked at again.
// A second call replaces the first id.
void SelectLevelOnStart(const std::string& levelId) { PendingLevel() = levelId; }

// The order matters where one step uses another's result: navigation before the game state that
// points to it, the canvas before its screens, and the main screen before the wallet that writes
// to its coin label.
void BuildColorByNumberScene(engine::Scene&) {
  MenuScenery::Camera(Theme::Mint);
  engine::Object* controller = engine::Object::Create("ColorByNumber");
  auto* save = controller->AddComponent<SaveManager>();
  save->saveInterval = 30;
  // The parent hears of a failed save as in the coloring book; one toast for a run of them.
  save->onSaveFailed = [](const std::string&) {
    const std::string message = _(NotSavedMessage);
    // The text is translated before the comparison, because the toast on display holds the
    // translated text. While that toast is still current, further failed saves stay quiet; a toast
    // with another message does not hold this one back.
    if (!Toast::current() || Toast::current()->message() != message) Toast::Show(message, Toast::LongSeconds);
  };
  controller->AddComponent<GameEventManager>();
  controller->AddComponent<LoadManager>();
  auto* navigation = controller->AddComponent<SceneNavigation>();
  // The level lists and the colour row reach the bottom of the screen: no banner here.
  if (AdManager::instance) AdManager::instance->bannerFreeScreen = navigation;
  auto* game = controller->AddComponent<GameManager>();
  // The game state has its categories and its navigation before any screen is built.
  game->categories = LevelCatalog::Load();
  game->navigation = navigation;
  engine::Object::Create("ShareManager")->AddComponent<ShareManager>();
  AddSounds(controller);

  engine::Object* canvas = UiFactory::Canvas("Canvas", 0, true);
  UiFactory::Image(canvas, "Background", Place::Fill(), Shapes::Gradient(Theme::SkyBottom, Theme::SkyTop), Theme::White)
      ->raycastTarget = false;
  MenuScenery::Sparkles(canvas, 6, Theme::White.WithAlpha(0.6f));
  auto* screens = canvas->AddComponent<ScreenManager>();
  auto* popups = canvas->AddComponent<PopupManager>();
  // The callbacks below hold Refs and test them before use, so a call that arrives when the target
  // is gone does nothing.
  engine::Ref<HomeBack> home(canvas->AddComponent<HomeBack>());
  screens->onBackFromHome = [home] {
    if (home) home->HomeBackButton();
  };
  engine::Ref<ScreenManager> screenRef(screens);
  // The main screen's home callback and the back step from the home screen both end in
  // HomeBackButton, so the two ways out behave alike.
  MainScreen* main = MainScreen::Build(canvas, [home] { if (home) home->HomeBackButton(); },
                                       [] { if (PopupManager::Exists()) PopupManager::Instance()->Show("settings"); });
  // The click sound is played here by hand, before the step back through the screen manager.
  GameScreen* gameScreen = GameScreen::Build(canvas, [screenRef] {
    SoundManager::Play(SoundManager::Sound::Click);
    if (screenRef) screenRef->Back();
  });
  screens->screens = {main, gameScreen};
  engine::Ref<GameManager> gameRef(game);
  // Passes the ids of the old and new screen on to the game state, which thereby learns of a
  // switch whichever control caused it.
  screens->OnSwitchingScreens = [gameRef](const std::string& from, const std::string& to) {
    if (gameRef) gameRef->OnSwitchingScreens(from, to);
  };
  // Show finds popups by these ids. "settings" is also written out in the main screen's callback
  // above, so a renamed id has to change in both places.
  popups->popupInfos = {{"level_selected", SelectLevelPopup::Build(canvas)},
                        {"settings", SettingsPopup::Build(canvas)},
                        {"permissions", PermissionsPopup::Build(canvas)},
                        {"not_enough_coins", NotEnoughCoinsPopup::Build(canvas)}};
  // Added last because it needs the main screen's coin label; without a label CoinTexts is left
  // untouched.
  auto* wallet = controller->AddComponent<CoinManager>();
  if (main->coinsText) wallet->CoinTexts = {main->coinsText};
}

}  // namespace Plumwick::PictureColoring
