#pragma once
// A reward offer with one "watch" button. WatchAdd arms it with a reward: the next click on
// buttonAds hands that reward to the ad manager (when there is one), starts its rewarded flow
// and hides the panel. Hidden, the panel forgets it: shown again, it does nothing until armed
// again. The newest panel to wake becomes `instance`.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

namespace Plumwick {

class AdPanel : public engine::Component {
 public:
  static inline engine::Ref<AdPanel> instance;

  engine::Ref<engine::ui::Button> buttonAds;

  void WatchAdd(std::function<void()> actionReward);

 protected:
  void Awake() override { instance = this; }
  void OnDisable() override;
};

}  // namespace Plumwick
