/*
 * Keeps one music object playing across scene changes and mutes it away from its own scene. Awake
 * records the active scene's name and decides whether this copy stays, Start makes the survivor
 * persistent, and Update compares names.
 */
#include "pairs/TOKGlobalMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Plumwick::TwoOfAKindGame {

void TOKGlobalMusic::Awake() {
  sceneName_ = engine::SceneManager::GetActiveScene()->name();
  const auto copies = engine::Object::FindGameObjectsWithTag(musicTag);
  if (copies.size() < 2) return;
  for (engine::Object* copy : copies) {
    // One tagged object without this component, or with instanceTime at 0 or below, is enough to
    // remove this one.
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

void TOKGlobalMusic::Update() {
  if (auto* player = GetComponent<engine::AudioSource>())
    player->mute = engine::SceneManager::GetActiveScene()->name() != sceneName_;
}

}  // namespace Plumwick::TwoOfAKindGame
