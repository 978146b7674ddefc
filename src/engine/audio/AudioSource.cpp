/*
 * Checks whether a sound may start, then leaves the playing and the voice bookkeeping to the
 * AudioSystem.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled() || !AudioSystem::Exists()) return;
  AudioSystem::Current().Play(*this, *clip, 1, false);
}

void AudioSource::Stop() {
  // The active state is not checked here, since the disable and destroy hooks also stop sounds
  // through this method.
  if (AudioSystem::Exists()) AudioSystem::Current().Stop(*this);
}

void AudioSource::PlayOneShot(const AudioClipHandle& oneShotClip, float volumeScale) {
  if (!oneShotClip || !isActiveAndEnabled() || !AudioSystem::Exists()) return;
  AudioSystem::Current().Play(*this, *oneShotClip, volumeScale, true);
}

bool AudioSource::isPlaying() const { return AudioSystem::Exists() && AudioSystem::Current().IsPlaying(*this); }

float AudioSource::EffectiveVolume(float volumeScale) const {
  // Clamped after multiplying: volume 0.8 with scale 1.5 gives 1.2, played as 1.
  return mute ? 0.f : std::clamp(volume * volumeScale, 0.f, 1.f);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
