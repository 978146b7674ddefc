/*
 * Creates one child object with an audio source per sound and files it in one of two lists: loops
 * stay until a Stop, while one-shots are dropped by Update once they end. The two switches are
 * tested when Play is called, and turning one off also stops the sounds of its type in both lists.
 * Awake has to load the switches before Start plays the opening loops, because Play refuses a
 * sound whose type is off.
 */
#include "colorbynumber/game/SoundManagerBynumber.h"

#include <algorithm>

#include "colorbynumber/framework/JsonReader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Plumwick::PictureColoring {
namespace {
engine::Routine PlayLater(engine::Ref<engine::AudioSource> source, float delay) {
  co_await engine::Seconds{delay};
  // The source is tested after the wait, since a Stop during the delay may already have destroyed
  // its object.
  if (source) source->Play();
}
}  // namespace

void SoundManagerBynumber::Awake() {
  SaveableManager::Awake();
  InitSave();
}

void SoundManagerBynumber::Start() {
  for (const SoundInfo& info : soundInfos)
    if (info.playAndLoopOnStart) Play(info.id, true, 0);
}

void SoundManagerBynumber::Play(const std::string& id, bool loop, float playDelay) {
  // When ids repeat, the first entry wins. The list entry made below points into soundInfos, so
  // that vector must not grow or shrink while a sound is listed.
  auto info = std::find_if(soundInfos.begin(), soundInfos.end(), [&](const SoundInfo& s) { return s.id == id; });
  if (info == soundInfos.end()) {
    engine::Log::Error("[SoundManager] There is no Sound Info with the given id: " + id);
    return;
  }
  if ((info->type == SoundType::SoundEffect && !IsSoundEffectsOn) || (info->type == SoundType::Music && !IsMusicOn)) return;
  engine::Object* object = engine::Object::Create("sound_" + id);
  object->SetParent(gameObject(), false);
  auto* source = object->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->clip = info->audioClip;
  source->loop = loop;
  source->volume = info->clipVolume;
  if (playDelay > 0)
    StartRoutine(PlayLater(source, playDelay));
  else
    source->Play();
  (loop ? loopingAudioSources : playingAudioSources).push_back({&*info, source});
}

// A one-shot waiting for its delay has not started yet: it is not finished.
void SoundManagerBynumber::Update() {
  std::erase_if(playingAudioSources, [](const PlayingSound& s) {
    if (s.audioSource && (s.audioSource->isPlaying() || !s.audioSource->clip)) return false;
    if (s.audioSource) engine::Object::Destroy(s.audioSource->gameObject());
    return true;
  });
}

template <class Match>
void SoundManagerBynumber::StopWhere(Match match) {
  for (auto* list : {&playingAudioSources, &loopingAudioSources})
    std::erase_if(*list, [&](const PlayingSound& s) {
      if (!match(*s.soundInfo)) return false;
      if (s.audioSource) {
        s.audioSource->Stop();
        engine::Object::Destroy(s.audioSource->gameObject());
      }
      return true;
    });
}

void SoundManagerBynumber::Stop(const std::string& id) {
  StopWhere([&](const SoundInfo& info) { return info.id == id; });
}

void SoundManagerBynumber::Stop(SoundType type) {
  StopWhere([&](const SoundInfo& info) { return info.type == type; });
}

void SoundManagerBynumber::SetSoundTypeOnOff(SoundType type, bool isOn) {
  bool& flag = type == SoundType::Music ? IsMusicOn : IsSoundEffectsOn;
  // Without this return, switching on a type that is already on would start a second copy of its
  // opening loops.
  if (flag == isOn) return;
  // Set before the Play calls below, which test this same flag and would otherwise return without
  // a sound.
  flag = isOn;
  if (!isOn) {
    Stop(type);
    return;
  }
  for (const SoundInfo& info : soundInfos)
    if (info.type == type && info.playAndLoopOnStart) Play(info.id, true, 0);
}

nlohmann::ordered_json SoundManagerBynumber::Save() {
  return {{"is_music_on", IsMusicOn}, {"is_sound_effects_on", IsSoundEffectsOn}};
}

bool SoundManagerBynumber::LoadSaveData(bool exists, const nlohmann::json& saveData) {
  JsonReader read;
  // A missing key means on and does not count as misshapen; only a key that is present reaches the
  // reader.
  IsMusicOn = !exists || !saveData.contains("is_music_on") || read.Bool(saveData, "is_music_on");
  IsSoundEffectsOn = !exists || !saveData.contains("is_sound_effects_on") || read.Bool(saveData, "is_sound_effects_on");
  return !read.misshapen();
}

}  // namespace Plumwick::PictureColoring
