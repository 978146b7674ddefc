/*
 * Keeps one volume in step in three places: the stored setting, the audio player and the opacity
 * of the button. Awake loads the value and ToggleSound flips it, and both finish in SetSound,
 * which writes it to all three.
 */
#include "pairs/TOKToggleSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "common/SettingsKeys.h"

namespace Plumwick::TwoOfAKindGame {
namespace {

engine::AudioSource* PlayerOf(const engine::Ref<engine::Object>& object) {
  return object ? object->GetComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

void TOKToggleSound::FindSoundObject() {
  if (!soundObject && !soundObjectTag.empty()) soundObject = engine::Object::FindWithTag(soundObjectTag);
}

void TOKToggleSound::Awake() {
  FindSoundObject();
  const engine::AudioSource* player = PlayerOf(soundObject);
  const float fallback = player ? player->volume : currentState;
  currentState = engine::Settings::GetFloat(playerPref, fallback, SettingsKeys::LeastVolume, SettingsKeys::MostVolume);
  SetSound();
}

void TOKToggleSound::ToggleSound() {
  // Any volume other than volumeOn counts as off: with the defaults, a stored 0.4 goes to 1 on the
  // first press and to 0 on the next.
  currentState = currentState == volumeOn ? volumeOff : volumeOn;
  SetSound();
}

void TOKToggleSound::SetSound() {
  FindSoundObject();
  engine::Settings::SetFloat(playerPref, currentState);
  // The button's face: the image its press tints, else its own.
  auto* button = GetComponent<engine::ui::Button>();
  // A target graphic that is not an Image gives null here, and the button is then left untinted
  // rather than falling back to its own image.
  auto* image = button && button->targetGraphic ? dynamic_cast<engine::ui::Image*>(button->targetGraphic.get())
                                                : GetComponent<engine::ui::Image>();
  if (image) {
    engine::Color colour = image->color();
    colour.a = currentState == volumeOn ? 1 : 0.5f;
    image->SetColor(colour);
  }
  if (auto* player = PlayerOf(soundObject)) player->volume = currentState;
}

void TOKToggleSound::StartSound() {
  if (auto* player = PlayerOf(soundObject)) player->Play();
}

}  // namespace Plumwick::TwoOfAKindGame
