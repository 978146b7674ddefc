/*
 * Turns a sound number into clips and plays them. The effect list is expanded by macros into the
 * name table, the build-time checks, the loading calls and the switch in PlaySfx, so one row
 * drives them all. LoadClips fills the clip fields; PlaySfx returns at once when muted, or else
 * passes the row's field to the PlayOn overload for its type. From there a clip goes to one of two
 * reused channel objects or to an object of its own.
 */
#include "common/SoundManager.h"

#include <type_traits>
#include <utility>

#include "common/SettingsKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Files.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Toggle.h"

namespace Plumwick {
namespace {

constexpr float kEffectVolume = 0.5f;

#define PLUMWICK_SOUND_NAME(name, value, clip, channel, variants) #name,
// SoundName indexes this table with the enum's value, which works only while the rows are numbered
// from 0 without gaps; the static_assert below enforces that.
const char* const kSoundNames[SoundManager::SoundCount] = {PLUMWICK_EFFECT_SOUNDS(PLUMWICK_SOUND_NAME)};
#undef PLUMWICK_SOUND_NAME

// The numbers are the system's: the list holds 0, 1, 2, ... in order.
constexpr bool NumberedInOrder() {
  int next = 0;
// A list numbered 0, 1, 3 fails at its third row, where next is 2, and the build stops.
#define PLUMWICK_SOUND_CHECK(name, value, clip, channel, variants) if (value != next++) return false;
  PLUMWICK_EFFECT_SOUNDS(PLUMWICK_SOUND_CHECK)
#undef PLUMWICK_SOUND_CHECK
  return true;
}
static_assert(NumberedInOrder());

// An array of clips plays on a channel that picks among them, a single clip on one that does not.
constexpr bool PicksAmongClips(SoundManager::Channel channel) {
  using Channel = SoundManager::Channel;
  return channel == Channel::SecondAndFirst || channel == Channel::OwnOnce || channel == Channel::OwnLoop;
}
// The type of the clip field selects the PlayOn overload, so a mismatch, such as an array on First
// or a single clip on OwnLoop, has to stop the build: neither overload handles the other's
// channels.
#define PLUMWICK_SOUND_SHAPE(name, value, clip, channel, variants)                                           \
  static_assert(std::is_same_v<std::remove_cvref_t<decltype(std::declval<SoundManager&>().clip)>,            \
                               std::vector<SoundManager::Clip>> == PicksAmongClips(SoundManager::Channel::channel), \
                #name ": an array of clips plays on SecondAndFirst, OwnOnce or OwnLoop");
PLUMWICK_EFFECT_SOUNDS(PLUMWICK_SOUND_SHAPE)
#undef PLUMWICK_SOUND_SHAPE

SoundManager::Clip RandomElement(const std::vector<SoundManager::Clip>& clips) {
  if (clips.empty()) return nullptr;
  // The upper bound has to be exclusive: with three clips the index must stay within 0 to 2.
  return clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

SoundManager::Clip LoadClip(const std::string& path) {
  // Null is the ordinary result for a missing file, and the methods that play a clip test for it.
  return engine::Files::Exists(path) ? engine::AudioClip::Load(path) : nullptr;
}

std::vector<SoundManager::Clip> LoadClipArray(const std::string& folder, const std::string& name) {
  std::vector<SoundManager::Clip> clips;
  auto first = LoadClip(folder + "/" + name + ".wav");
  if (!first) return clips;
  clips.push_back(first);
  // The numbers must run without a gap: with _1 and _3 but no _2 the array ends after _1. Without
  // the unnumbered file it stays empty, whatever else is there.
  for (int i = 1;; ++i) {
    auto next = LoadClip(folder + "/" + name + "_" + std::to_string(i) + ".wav");
    if (!next) break;
    clips.push_back(next);
  }
  return clips;
}

// Overloaded with the array form below, so that LoadClips can expand every row to the same call
// and let the field's type decide.
void Load(SoundManager::Clip& clip, const std::string& folder, const char* name) {
  clip = LoadClip(folder + "/" + name + ".wav");
}

void Load(std::vector<SoundManager::Clip>& clips, const std::string& folder, const char* name) {
  clips = LoadClipArray(folder, name);
}

}  // namespace

const char* SoundManager::SoundName(Sound sound) {
  // A cast can give a Sound outside the list, so the index is checked before it reaches the table.
  const int index = static_cast<int>(sound);
  return index >= 0 && index < SoundCount ? kSoundNames[index] : "";
}

void SoundManager::Awake() {
  if (instance && instance.get() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::Object::DontDestroyOnLoad(gameObject());
}

void SoundManager::LoadClips(const std::string& folder) {
#define PLUMWICK_SOUND_LOAD(name, value, clip, channel, variants) Load(clip, folder, #name);
  PLUMWICK_EFFECT_SOUNDS(PLUMWICK_SOUND_LOAD)
#undef PLUMWICK_SOUND_LOAD
}

void SoundManager::PlaySfx(Sound audioIndex, engine::Object* Parent) {
  if (EffectMuet) return;
  switch (audioIndex) {
#define PLUMWICK_SOUND_PLAY(name, value, clip, channel, variants) \
  case Sound::name: PlayOn(Channel::channel, clip, Parent); return;
    PLUMWICK_EFFECT_SOUNDS(PLUMWICK_SOUND_PLAY)
#undef PLUMWICK_SOUND_PLAY
  }
}

void SoundManager::PlayOn(Channel channel, const Clip& clip, engine::Object*) {
  // PlaySfx brings only First and Second here, as the build-time check keeps the other three
  // channels for arrays.
  if (channel == Channel::Second)
    CreatGameSound2(clip);
  else
    CreatGameSound(clip);
}

// An array: SecondAndFirst plays element 0 on the second channel and one of the others, at
// random, on the first (with a single clip only element 0 sounds); OwnOnce and OwnLoop play
// a random element on an object of its own.
void SoundManager::PlayOn(Channel channel, const std::vector<Clip>& clips, engine::Object* parent) {
  // An empty array needs no test on this branch: RandomElement gives null, which
  // CreatFireWorksSound logs and drops.
  if (channel == Channel::OwnOnce || channel == Channel::OwnLoop) {
    CreatFireWorksSound(RandomElement(clips), channel == Channel::OwnOnce, channel == Channel::OwnLoop ? parent : nullptr);
    return;
  }
  if (clips.empty()) return;
  CreatGameSound2(clips[0]);
  // The pick starts at 1 because element 0 is already playing: with four clips it is 1, 2 or 3.
  if (clips.size() > 1) CreatGameSound(clips[static_cast<size_t>(engine::Random::Range(1, static_cast<int>(clips.size())))]);
}

void SoundManager::CreatGameSound(const Clip& clip) { PlayOnChannel(EffectSoundObject, clip); }
void SoundManager::CreatGameSound2(const Clip& clip) { PlayOnChannel(EffectSoundObject2, clip); }

void SoundManager::PlayOnChannel(engine::Ref<engine::Object>& channel, const Clip& clip) {
  if (!clip) return;
  if (!channel) {
    engine::Object* object = engine::Object::Create("Sound1");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    channel = object;
  }
  auto* source = channel->GetComponent<engine::AudioSource>();
  // A channel has one source, so a new effect cuts off the one still sounding there, while the
  // other channel plays on.
  source->Stop();
  source->clip = clip;
  source->volume = kEffectVolume;
  source->Play();
}

void SoundManager::CreatFireWorksSound(const Clip& clip, bool explosion, engine::Object* parent) {
  if (!clip) {
    engine::Log::Debug("Clip Not Found");
    return;
  }
  engine::Object* object = engine::Object::Create("Sound", parent);
  auto* source = object->AddComponent<engine::AudioSource>();
  // Removal is timed by the clip's length, which suits a sound played once; a looping one has no
  // end and is not removed here.
  if (explosion)
    engine::Object::Destroy(object, clip->length());
  else
    source->loop = true;
  source->clip = clip;
  source->playOnAwake = false;
  source->Play();
}

void SoundManager::Setup(engine::ui::Toggle& SoundButton) {
  if (engine::Settings::HasKey(SettingsKeys::SoundStatut)) {
    EffectMuet = engine::Settings::GetString(SettingsKeys::SoundStatut) == "True";
    // Set without notifying, so that a listener already on the toggle does not write the stored
    // value straight back.
    SoundButton.SetIsOnWithoutNotify(EffectMuet);
  } else {
    SoundButton.SetIsOnWithoutNotify(false);
    engine::Settings::SetString(SettingsKeys::SoundStatut, "False");
  }
  SoundButton.onValueChanged.AddListener([this](bool state) { SetEffectState(state); }, this);
}

void SoundManager::SetEffectState(bool State) {
  EffectMuet = State;
  engine::Settings::SetString(SettingsKeys::SoundStatut, State ? "True" : "False");
}

void SoundManager::DestroyMusic() {
  for (auto& root : engine::SceneManager::GetActiveScene()->rootObjects()) {
    // The root's own name is tested before its descendants, and the search ends at the first
    // match, so a second object of that name would stay.
    engine::Object* music = root->name == "BackgroundMusic" ? root.get() : root->FindDescendant("BackgroundMusic");
    if (music) {
      engine::Object::Destroy(music);
      return;
    }
  }
}

}  // namespace Plumwick
