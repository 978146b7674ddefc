#include "pairs/TOKGlobalMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace Plumwick::TwoOfAKindGame {

void TOKGlobalMusic::Awake() {
  const auto copies = engine::Object::FindGameObjectsWithTag(musicTag);
  if (copies.size() < 2) return;
  for (engine::Object* copy : copies) {
    const auto* music = copy->GetComponent<TOKGlobalMusic>();
    if (!music || music->instanceTime <= 0) {
      // Silent at once: the removal itself waits for the end of the frame.
      if (auto* player = GetComponent<engine::AudioSource>()) player->SetEnabled(false);
      engine::Object::Destroy(gameObject());
      return;
    }
  }
}

void TOKGlobalMusic::Start() { engine::Object::DontDestroyOnLoad(gameObject()); }

}  // namespace Plumwick::TwoOfAKindGame
