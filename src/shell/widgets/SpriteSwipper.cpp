#include "shell/widgets/SpriteSwipper.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Plumwick {

void SpriteSwipper::Start() {
  engine::Engine::Current().stirred.Add([this] { Wake(); }, this);
  StartSwap();
}

// One slideshow at a time: a second one would change the picture twice as often.
void SpriteSwipper::StartSwap() {
  StopAllRoutines();
  index_ = 0;
  resting_ = false;
  StartRoutine(Swap());
}

void SpriteSwipper::Wake() {
  if (!resting_ || !isActiveAndEnabled()) return;
  resting_ = false;
  StartRoutine(Swap());
}

engine::Routine SpriteSwipper::Swap() {
  auto* image = GetComponent<engine::ui::Image>();
  if (!image || spritesToSwap.empty()) co_return;
  for (;;) {
    engine::Tweens::ShakeScale(gameObject(), 0.5f, 1, 10, 90, true)->SetEase(engine::Ease::InOutBounce);
    image->SetSprite(spritesToSwap[index_]);
    if (caption) caption->SetText(index_ < captions.size() ? captions[index_] : "");
    index_ = (index_ + 1) % spritesToSwap.size();
    co_await engine::Seconds{SecondsPerSprite};
    // A list left alone goes still: a change every 3 s would draw the whole screen for ever.
    if (!engine::Engine::Current().Decorating()) {
      resting_ = true;
      co_return;
    }
  }
}

}  // namespace Plumwick
