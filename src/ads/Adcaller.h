#pragma once
// A button component: CallInterstitial shows an interstitial when the ad manager has one
// ready; GoTscene loads the scene named SceneName.
#include <string>

#include "engine/core/Component.h"

namespace Plumwick {

class Adcaller : public engine::Component {
 public:
  std::string SceneName;

  void CallInterstitial();
  void GoTscene();
};

}  // namespace Plumwick
