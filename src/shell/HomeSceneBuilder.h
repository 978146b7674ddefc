#pragma once
// The pieces of the home scene, built in this order by BuildHomeScene: the page frame and
// coin counter, the main page, the three lists, the panels; then the layout that places
// them for the canvas's size and orientation (portrait phones: a 2 x 3 grid of activities;
// landscape windows and tablets: the title on the left, a 3 x 2 grid on the right).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace engine {
class Object;
namespace ui {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace Plumwick {

struct Activity;
class GameManager;

class HomeSceneBuilder {
 public:
  HomeSceneBuilder(engine::Object& canvas, engine::ui::RectTransform& safeArea, GameManager& game);

  engine::ui::Text* CoinCounter();
  void MainPage();
  void Lists();
  void Panels();
  // Places everything for a safe area of this size (canvas units).
  void Layout(engine::Vec2 size);

  // Entry templates of the lists.
  static engine::Prefab EntryTemplate(bool glow);

 private:
  engine::ui::ScrollRect* List(const std::string& name, const std::string& title, const std::string& icon,
                               engine::Color colour);
  // An activity's button on the main page and its card in the more-games pager.
  void ActivityButton(const Activity& activity);
  void ActivityCard(engine::Object& content, const Activity& activity);
  void OtherGameCard(engine::Object& content, const char* name, const char* icon, const char* link);
  void PageButtons(engine::Object& card, engine::Object& pager);
  void FreeDrawingButton(engine::Object& header);
  struct SwitchLook {
    const char* icon;
    std::string text;
    engine::Color colour;
  };
  engine::ui::Toggle* Switch(engine::Object& card, const std::string& name, float y, const SwitchLook& on,
                             const SwitchLook& off);
  engine::ui::Toggle* SoundRow(engine::Object& card, const std::string& name, float y);
  engine::Object* Panel(const std::string& name, const std::string& title, engine::Vec2 cardSize,
                        void (GameManager::*close)(bool));
  void MoreGames(engine::Object& card);
  void Languages();
  static std::string CurrentLanguageName();
  void LayoutMainPage(engine::Vec2 size);
  void LayoutList(engine::ui::ScrollRect& list, engine::Vec2 size);

  engine::Object& canvas_;
  engine::ui::RectTransform& safeArea_;
  GameManager& game_;
  engine::Object* homePage_ = nullptr;
};

}  // namespace Plumwick
