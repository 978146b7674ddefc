#pragma once
// Connects audio sources to one backend and keeps track of what each source plays.
// Once per frame (Engine::afterUpdate) it forgets voices that have ended and passes changed
// volume and mute values of playing sources on to the backend.
//
// Lifetime: the app host and the test harness make one per run, after the Engine:
//   Engine engine; AudioSystem audio(engine, SdlMixerBackend::Create());
// AudioSource reaches it through Current(); without one, sources play nothing. It may go
// before or after its Engine; when it goes it stops every voice. One exists at a time.
// Main thread only.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"

namespace engine {

class Engine;
class AudioSource;
class AudioClip;

class AudioSystem : public Trackable {
 public:
  AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend);
  AudioSystem(const AudioSystem&) = delete;
  ~AudioSystem() override;
  static AudioSystem& Current();
  static bool Exists();

  AudioBackend& backend() { return *backend_; }

  // A source's main sound (replacing the one it had) or an extra one-shot sound.
  void Play(const AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot);
  // Every sound of the source.
  void Stop(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;
  size_t voiceCount() const { return voices_.size(); }

  // The per-frame pass; allocates nothing.
  void Update();

 private:
  struct Voice {
    VoiceId id;
    const AudioSource* source;
    Ref<const AudioSource> alive;
    float volumeScale;
    float volume;  // as last given to the backend
    bool oneShot;
  };
  void StopWhere(const AudioSource& source, bool mainOnly);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
};

}  // namespace engine
