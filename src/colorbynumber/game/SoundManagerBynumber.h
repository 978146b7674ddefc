#pragma once
// The color-by-number scene's own sounds: its music loop and its button clicks (the short
// effects of the game go through the app-wide SoundManager). Music and effects can each be
// switched off; both switches are saved as "sound_manager" ({"is_music_on", "is_sound_effects_on"},
// both on when nothing is saved).
//
// Lifecycle: Awake registers with the save manager and loads the switches; Start plays every
// sound marked playAndLoopOnStart. Each playing sound is a child object "sound_" + id with an
// audio source; finished one-shots are removed every frame.
#include <string>
#include <vector>

#include "colorbynumber/framework/SaveableManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace Plumwick::PictureColoring {

class SoundManagerBynumber : public SaveableManager<SoundManagerBynumber> {
 public:
  enum class SoundType { SoundEffect = 0, Music = 1 };
  struct SoundInfo {
    std::string id;
    engine::AudioClipHandle audioClip;
    SoundType type = SoundType::SoundEffect;
    bool playAndLoopOnStart = false;
    float clipVolume = 1;
  };
  struct PlayingSound {
    const SoundInfo* soundInfo = nullptr;
    engine::Ref<engine::AudioSource> audioSource;
  };

  // Scene data, set before the first frame.
  std::vector<SoundInfo> soundInfos;

  bool IsMusicOn = true;
  bool IsSoundEffectsOn = true;

  void Play(const std::string& id) { Play(id, false, 0); }
  void Play(const std::string& id, bool loop, float playDelay);
  void Stop(const std::string& id);
  void Stop(SoundType type);
  void SetSoundTypeOnOff(SoundType type, bool isOn);
  const std::vector<PlayingSound>& PlayingSounds() const { return playingAudioSources; }
  const std::vector<PlayingSound>& LoopingSounds() const { return loopingAudioSources; }

  std::string SaveId() const override { return "sound_manager"; }
  nlohmann::ordered_json Save() override;
  bool LoadSaveData(bool exists, const nlohmann::json& saveData) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  template <class Match>
  void StopWhere(Match match);

  std::vector<PlayingSound> playingAudioSources;
  std::vector<PlayingSound> loopingAudioSources;
};

}  // namespace Plumwick::PictureColoring
