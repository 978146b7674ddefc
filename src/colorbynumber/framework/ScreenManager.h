#pragma once
// Shows one screen of the color-by-number scene at a time and keeps the way back: every
// forward Show pushes the screen it leaves. The back key (Escape, the Android back button)
// closes the newest popup first; on any other screen it goes back; on the home screen it
// calls onBackFromHome (the scene leaves the mode through the curtain).
//
// A single-instance scene component. Screens are set before Start, which hides them all and
// shows the home screen. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "colorbynumber/framework/SingletonComponent.h"
#include "engine/core/Ref.h"

namespace Plumwick::PictureColoring {

class Screen;

class ScreenManager : public SingletonComponent<ScreenManager> {
 public:
  // Scene data.
  std::string homeScreenId = "main";
  std::vector<engine::Ref<Screen>> screens;
  std::function<void()> onBackFromHome;

  std::function<void(const std::string& fromScreen, const std::string& toScreen)> OnSwitchingScreens;
  std::function<void(const std::string& screenId)> OnShowingScreen;

  void Show(const std::string& screenId);
  void Back();
  void BackTo(const std::string& screenId);
  void Home();
  void ClearBackStack() { backStack.clear(); }
  // The back key's step: popup, then screen, then leaving the mode.
  void OnBackKey();

  std::string CurrentScreenId() const;
  const std::string& HomeScreenId() const { return homeScreenId; }
  const std::vector<std::string>& BackStack() const { return backStack; }
  Screen* CurrentScreen() const { return currentScreen.get(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show(const std::string& screenId, bool back, bool immediate);
  Screen* Find(const std::string& screenId) const;

  std::vector<std::string> backStack;
  engine::Ref<Screen> currentScreen;
};

}  // namespace Plumwick::PictureColoring
