#pragma once
// The hint button's count badge and its reward offer: a hint for watching a rewarded
// advertisement, shown exactly when no hint is left and an ad manager exists.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace Plumwick::PictureColoring {

class HintButton : public engine::Component {
 public:
  engine::Ref<engine::Object> RewardButton;
  engine::Ref<engine::ui::Text> countText;

 protected:
  void Update() override;

 private:
  int shown_ = -1;
};

}  // namespace Plumwick::PictureColoring
