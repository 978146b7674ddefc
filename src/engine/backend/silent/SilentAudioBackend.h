#pragma once
// A backend without a device: nothing sounds, but a voice reports "playing" for its clip's
// length in engine time (Time::unscaledTime; sound does not follow the time scale), or until
// stopped when it loops. Used when no audio device opens, and as the base of AudioRecorder,
// so game code that waits for a sound behaves the same with or without a device.
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
 public:
  SilentAudioBackend() = default;

  VoiceId Play(const PlayRequest& request) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId, float) override {}
  bool IsPlaying(VoiceId voice) const override;

 private:
  struct Voice {
    VoiceId id;
    double end;  // unscaled time at which it falls silent
  };
  std::vector<Voice> voices_;
  VoiceId next_ = 1;
};

}  // namespace engine
