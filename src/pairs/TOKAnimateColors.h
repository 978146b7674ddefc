#pragma once
// Cycles the colour of its object's text, sprite and UI image through `colorList`: every
// `changeTime` seconds it moves on to the next colour (back to the first when `isLooping`,
// else it stays on the last) and eases towards it at `changeSpeed`. While paused it snaps to
// a colour every frame (the first, or a random one in `randomColor` mode).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Plumwick::TwoOfAKindGame {

class TOKAnimateColors : public engine::Component {
 public:
  std::vector<engine::Color> colorList;
  int colorIndex = 0;
  float changeTime = 1;
  float changeTimeCount = 0;
  float changeSpeed = 1;
  bool isPaused = false;
  bool isLooping = true;
  bool randomColor = false;

  void SetColor();
  void Pause(bool pauseState) { isPaused = pauseState; }

 protected:
  void Start() override { SetColor(); }
  void Update() override;

 private:
  bool Apply(const std::function<engine::Color(engine::Color)>& colour);
};

}  // namespace Plumwick::TwoOfAKindGame
