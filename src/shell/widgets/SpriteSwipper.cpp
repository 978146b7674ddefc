#include "shell/widgets/SpriteSwipper.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Plumwick {

void SpriteSwipper::Start() { StartSwap(); }

// One slideshow at a time: a second one would change the picture twice as often.
void SpriteSwipper::StartSwap() {
  StopAllRoutines();
  StartRoutine(Swap());
}

engine::Routine SpriteSwipper::Swap() {
  auto* image = GetComponent<engine::ui::Image>();
  if (!image || spritesToSwap.empty()) co_return;
  size_t index = 0;
  for (;;) {
    // The shake is decoration: half a second of frames every change would keep a list left
    // alone busy, so once the app has rested the card changes still.
    if (engine::Engine::Current().Decorating())
      engine::Tweens::ShakeScale(gameObject(), 0.5f, 1, 10, 90, true)->SetEase(engine::Ease::InOutBounce);
    image->SetSprite(spritesToSwap[index]);
    index = (index + 1) % spritesToSwap.size();
    co_await engine::Seconds{SecondsPerSprite};
  }
}

}  // namespace Plumwick
