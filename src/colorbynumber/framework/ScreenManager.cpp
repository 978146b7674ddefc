/*
 * Moves between screens through the private Show, which hides the current screen, records it on
 * the back stack if the move is forward, and then shows the target. Back, BackTo and Home pass
 * back as true, so returning never pushes the screen being left. Update passes the back key to
 * OnBackKey, which offers it to the popups before the screens.
 */
#include "colorbynumber/framework/ScreenManager.h"

#include "ads/AdManager.h"
#include "colorbynumber/framework/PopupManager.h"
#include "colorbynumber/framework/Screen.h"
#include "common/BackKey.h"
#include "common/SetDisablePanel.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace Plumwick::PictureColoring {

void ScreenManager::Start() {
  if (SetDisablePanel::instance) SetDisablePanel::instance->FadeIN();
  for (const auto& screen : screens) {
    if (!screen) continue;
    screen->CG();
    screen->Initialize();
    screen->gameObject()->SetActive(true);
    // Hidden at once, without a transition, so that only the home screen appears below.
    screen->Hide(false, true);
  }
  Show(homeScreenId, false, true);
}

void ScreenManager::Update() {
  // An advertisement or its loading panel takes the back key itself.
  if (BackKey::OverlayTakesIt()) return;
  if (engine::Input::GetButtonDown("Cancel")) OnBackKey();
}

void ScreenManager::OnBackKey() {
  if (PopupManager::Exists() && PopupManager::Instance()->CloseActivePopup()) return;
  if (CurrentScreenId() == homeScreenId) {
    if (onBackFromHome) onBackFromHome();
    return;
  }
  Back();
}

std::string ScreenManager::CurrentScreenId() const { return currentScreen ? currentScreen->id : std::string(); }

Screen* ScreenManager::Find(const std::string& screenId) const {
  for (const auto& screen : screens)
    if (screen && screen->id == screenId) return screen.get();
  return nullptr;
}

void ScreenManager::Show(const std::string& screenId) {
  // Showing the current screen again would push it onto the stack as its own predecessor.
  if (currentScreen && currentScreen->id == screenId) return;
  Show(screenId, false, false);
}

void ScreenManager::Show(const std::string& screenId, bool back, bool immediate) {
  Screen* screen = Find(screenId);
  // Checked before anything changes, so an unknown id leaves the current screen and the stack as
  // they were.
  if (!screen) {
    engine::Log::Error("[ScreenTransitionController] No Screen exists with the id " + screenId);
    engine::Log::Error("[ScreenController] Could not find screen with the given screenId: " + screenId);
    return;
  }
  if (Screen* current = currentScreen.get()) {
    current->Hide(back, immediate);
    if (!back) backStack.push_back(current->id);
    // Runs while currentScreen is still the old screen; OnShowingScreen runs once it is the new
    // one. The first Show has no screen to leave and calls only the latter.
    if (OnSwitchingScreens) OnSwitchingScreens(current->id, screenId);
  }
  screen->Show(back, immediate);
  currentScreen = screen;
  if (OnShowingScreen) OnShowingScreen(screenId);
}

void ScreenManager::Back() {
  if (AdManager::instance) AdManager::instance->ShowInterstitial();
  if (backStack.empty()) {
    engine::Log::Warn("[ScreenController] There is no screen on the back stack to go back to.");
    return;
  }
  // Copied, because pop_back destroys the stored string.
  const std::string id = backStack.back();
  backStack.pop_back();
  Show(id, true, false);
}

void ScreenManager::BackTo(const std::string& screenId) {
  // With the stack [main, a, b], BackTo("a") drops b, then Back pops a and shows it, leaving
  // [main]. An id that isn't there empties the stack and ends at Home.
  while (!backStack.empty()) {
    if (backStack.back() == screenId) {
      Back();
      return;
    }
    backStack.pop_back();
  }
  Home();
}

void ScreenManager::Home() {
  if (CurrentScreenId() != homeScreenId) Show(homeScreenId, true, false);
  ClearBackStack();
}

}  // namespace Plumwick::PictureColoring
