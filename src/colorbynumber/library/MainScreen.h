#pragma once
// The mode's home screen "main": a top bar (home, title, coins, settings), the library and
// the child's works side by side as sub screens, and the navigation bar between them.
#include <string>
#include <vector>

#include "colorbynumber/framework/Screen.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Plumwick::PictureColoring {

class MainScreenSubNavButton : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> buttonIcon;
  engine::Ref<engine::ui::Text> buttonText;
  engine::Ref<engine::ui::Image> background;
  engine::Color normalColor = engine::Color::white();
  engine::Color selectedColor = engine::Color::white();
  void SetSelected(bool selected);
};

class MainScreen : public Screen {
 public:
  struct SubScreen {
    engine::Ref<Screen> screen;
    engine::Ref<MainScreenSubNavButton> navButton;
  };
  std::vector<SubScreen> subScreens;
  engine::Ref<engine::ui::Text> coinsText;

  void Initialize() override;
  void OnShowing() override;
  void OnHiding() override;
  void ShowSubScreen(const std::string& subScreenId);
  Screen* CurrentSubScreen() const;

  // onHome leaves the mode; onSettings opens the settings popup.
  static MainScreen* Build(engine::Object* parent, std::function<void()> onHome, std::function<void()> onSettings);

 protected:
  void Update() override;

 private:
  void Show(size_t index, bool immediate);
  int currentSubScreen = -1;
  int shownCoins = -1;
};

}  // namespace Plumwick::PictureColoring
