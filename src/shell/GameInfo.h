#pragma once
// One entry of the more-games panel: an icon, a name and the store link of another game,
// opened by its Download button.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Plumwick {

class GameInfo : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> Icon;
  engine::Ref<engine::ui::Text> GameName;
  std::string URLGame;
  engine::Ref<engine::ui::Button> Download;

  void SetGameInfo(std::shared_ptr<engine::Sprite> icon, const std::string& gameName, const std::string& uRLGame);
  void _Download();

 protected:
  void Start() override;
};

}  // namespace Plumwick
