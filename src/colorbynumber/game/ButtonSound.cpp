/*
 * Adds a click listener to the button on the same object at Awake, and looks up the sound manager
 * at the click, not when the listener is added.
 */
#include "colorbynumber/game/ButtonSound.h"

#include "colorbynumber/game/SoundManagerBynumber.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Plumwick::PictureColoring {

void ButtonSound::Awake() {
  auto* button = gameObject()->GetComponent<engine::ui::Button>();
  if (!button) return;
  engine::Ref<ButtonSound> self(this);
  button->onClick.AddListener([self] {
    if (self && SoundManagerBynumber::Exists()) SoundManagerBynumber::Instance()->Play(self->soundId);
  }, this);
}

}  // namespace Plumwick::PictureColoring
