#pragma once
// The music of the pairs scene, one object across entries: a copy made when the scene is
// entered again finds the one still playing (same tag) and removes itself, unless it was
// given an instanceTime above 0. The survivor is kept across scene changes, and is silent
// while another scene is showing (the home menu and the other modes have no music of it).
#include <string>

#include "engine/core/Component.h"

namespace Plumwick::TwoOfAKindGame {

class TOKGlobalMusic : public engine::Component {
 public:
  std::string musicTag = "Music";
  float instanceTime = 0;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  std::string sceneName_;
};

}  // namespace Plumwick::TwoOfAKindGame
