#pragma once
// Sound through SDL_mixer: each clip is decoded once into a mixer chunk (kept in the clip),
// each voice plays on a mixer channel; the channel count grows when all are busy.
//
// Create() opens the default audio device (initialising SDL's audio part if the app has not);
// when no device opens it writes one log line and returns a SilentAudioBackend instead, so
// the app runs on without sound. The device closes when the backend goes.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class AudioClip;

class SdlMixerBackend final : public AudioBackend {
 public:
  static std::unique_ptr<AudioBackend> Create();
  ~SdlMixerBackend() override;

  VoiceId Play(const PlayRequest& request) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;

 private:
  explicit SdlMixerBackend(bool ownsAudioSubsystem);
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  int FreeChannel();  // -1 when every channel is busy and no more may be added
  int ChannelOf(VoiceId voice) const;

  bool ownsAudioSubsystem_;
  std::vector<VoiceId> channelVoice_;  // the voice each mixer channel last started
  VoiceId next_ = 1;
};

}  // namespace engine
