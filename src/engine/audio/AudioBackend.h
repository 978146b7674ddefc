#pragma once
// The seam between audio sources and a sound device. The AudioSystem is its only caller, on
// the main thread. A voice is one playing sound; its id stays unique for the backend's life,
// so a stale id simply reports "not playing".
//
// Implementations: SdlMixerBackend (engine/backend/sdl), SilentAudioBackend (no device,
// engine/backend/silent), AudioRecorder (tests).
#include <atomic>
#include <cstdint>
#include <string_view>

namespace engine {

class AudioClip;

using VoiceId = uint64_t;  // 0: nothing was started

struct PlayRequest {
  std::string_view sourceName;  // the source's object name
  const AudioClip* clip = nullptr;
  float volume = 1;  // 0..1, mute and one-shot scale included
  bool loop = false;
  bool oneShot = false;
};

class AudioBackend {
 public:
  AudioBackend() : serial_(NextSerial()) {}
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;
  virtual ~AudioBackend() = default;

  virtual VoiceId Play(const PlayRequest& request) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;

  // Tags the per-clip data this backend keeps (AudioClip::backendData).
  uint64_t serial() const { return serial_; }

 private:
  static uint64_t NextSerial() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
  }
  uint64_t serial_;
};

}  // namespace engine
