/*
 * Keeps a list of voices with the unscaled time at which each ends, and answers IsPlaying by
 * comparing that time with the clock.
 */
#include "engine/backend/silent/SilentAudioBackend.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

VoiceId SilentAudioBackend::Play(const PlayRequest& request) {
  const double now = Time::unscaledTime;
  // Finished voices are swept out here, since no per-frame step does it.
  std::erase_if(voices_, [now](const Voice& v) { return v.end <= now; });
  const float length = request.clip ? request.clip->length() : 0.f;
  const bool sounds = length > 0;
  // A null or empty clip ends at once even when looped; it would otherwise report playing until
  // stopped.
  const double end = request.loop && sounds ? std::numeric_limits<double>::infinity() : now + length;
  const VoiceId id = next_++;
  voices_.push_back({id, end});
  return id;
}

void SilentAudioBackend::Stop(VoiceId voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
  return it != voices_.end() && Time::unscaledTime < it->end;
}

}  // namespace engine
