#pragma once
// The hint button's count badge and its reward offer. The offer (a hint for watching an
// advertisement) shows when no hint is left and an ad manager exists; this build has none,
// so with no hints left the badge reads 0 and the offer stays hidden.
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
