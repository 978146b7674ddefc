/*
 * Looks the tagged object up afresh for each request; an empty tag or clip, or a missing object or
 * player, drops the request silently.
 */
#include "pairs/TOKPlaySound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace Plumwick::TwoOfAKindGame {

void TOKPlaySound::PlaySound(const engine::AudioClipHandle& clip) {
  if (soundSourceTag.empty() || !clip) return;
  engine::Object* source = engine::Object::FindWithTag(soundSourceTag);
  auto* player = source ? source->GetComponent<engine::AudioSource>() : nullptr;
  if (player) player->PlayOneShot(clip);
}

}  // namespace Plumwick::TwoOfAKindGame
