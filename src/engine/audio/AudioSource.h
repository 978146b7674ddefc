#pragma once
// A component that plays clips through the AudioSystem.
//
// Hooks: OnEnable plays `clip` when playOnAwake is set (every time the source becomes
// enabled, like a scene start); OnDisable and OnDestroy stop everything it plays, so a sound
// never outlives its source (a looping sound on a child of a destroyed object ends with it).
// volume and mute may change while it plays; the change is heard from the next frame.
// Play and PlayOneShot do nothing on a source that is not active and enabled.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClipHandle clip;
  float volume = 1;  // 0..1
  bool mute = false;
  bool loop = false;
  bool playOnAwake = true;

  // Starts `clip` from its beginning, cutting what Play started before (one-shots go on).
  void Play();
  // Stops every sound of this source.
  void Stop();
  // An extra sound at volume * volumeScale that does not replace the main one.
  void PlayOneShot(const AudioClipHandle& oneShotClip, float volumeScale = 1);
  bool isPlaying() const;

  // The volume the backend is given: 0 when muted.
  float EffectiveVolume(float volumeScale = 1) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace engine
