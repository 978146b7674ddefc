#pragma once
// Plays the scene's sound soundId (SoundManagerBynumber) when the button on its object is
// clicked; nothing when the scene has no such sound manager.
#include <string>

#include "engine/core/Component.h"

namespace Plumwick::PictureColoring {

class ButtonSound : public engine::Component {
 public:
  std::string soundId;

 protected:
  void Awake() override;
};

}  // namespace Plumwick::PictureColoring
