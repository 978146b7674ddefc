#pragma once
// Menu buttons of the pairs scene that leave after a short delay: each sets the time scale
// back to 1 (leaving a pause), plays `soundLoad`, then after `loadDelay` seconds opens
// `urlName`, goes home to "New" through the curtain, or reloads the active scene. The delay
// is wall time: a pause met on the way (the app sent away) does not hold the child back.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}

namespace Plumwick::TwoOfAKindGame {

class TOKLoadLevel : public engine::Component {
 public:
  float loadDelay = 1;
  std::string urlName;
  engine::AudioClipHandle soundLoad;
  std::string soundSourceTag = "Sound";
  engine::Ref<engine::Object> soundSource;

  void LoadURL();
  void LoadLevel();
  void RestartLevel();

 protected:
  void Start() override;

 private:
  enum class Step { OpenUrl, GoHome, Reload };
  void Begin(Step step);
  engine::Routine After(Step step);
};

}  // namespace Plumwick::TwoOfAKindGame
