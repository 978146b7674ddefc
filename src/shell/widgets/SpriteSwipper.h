#pragma once
// A slideshow on a UI image: from the first sprite, each change shakes the image's scale
// (0.5 s, strength 1, vibrato 10, randomness 90, fading out, in-out-bounce), shows the next
// sprite of `spritesToSwap` and waits 3 s; after the last it starts over. The slideshow is
// decoration: it changes only while the app is stirred (Engine::Decorating) and rests on its
// sprite once the app rests, to go on with the next input. It runs from Start until the object
// is destroyed; StartSwap() starts it over from the first sprite. Needs at least one sprite
// (with none it shows nothing and stops). With a caption, each sprite's text of `captions`
// shows there with it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Sprite;
namespace ui {
class Text;
}
}  // namespace engine

namespace Plumwick {

class SpriteSwipper : public engine::Component {
 public:
  static constexpr float SecondsPerSprite = 3;

  std::vector<std::shared_ptr<engine::Sprite>> spritesToSwap;
  engine::Ref<engine::ui::Text> caption;
  std::vector<std::string> captions;

  void StartSwap();

 protected:
  void Start() override;

 private:
  engine::Routine Swap();
  void Wake();

  size_t index_ = 0;
  bool resting_ = false;
};

}  // namespace Plumwick
