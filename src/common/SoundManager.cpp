#include "common/SoundManager.h"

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

#define PLUMWICK_SOUND_NAME(name, value, variants) #name,
const char* const kSoundNames[SoundManager::SoundCount] = {PLUMWICK_EFFECT_SOUNDS(PLUMWICK_SOUND_NAME)};
#undef PLUMWICK_SOUND_NAME

// The numbers are the system's: the list holds 0, 1, 2, ... in order.
constexpr bool NumberedInOrder() {
  int next = 0;
#define PLUMWICK_SOUND_CHECK(name, value, variants) if (value != next++) return false;
  PLUMWICK_EFFECT_SOUNDS(PLUMWICK_SOUND_CHECK)
#undef PLUMWICK_SOUND_CHECK
  return true;
}
static_assert(NumberedInOrder() && SoundManager::SoundCount == 31);

SoundManager::Clip RandomElement(const std::vector<SoundManager::Clip>& clips) {
  if (clips.empty()) return nullptr;
  return clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

SoundManager::Clip LoadClip(const std::string& path) {
  return engine::Files::Exists(path) ? engine::AudioClip::Load(path) : nullptr;
}

std::vector<SoundManager::Clip> LoadClipArray(const std::string& folder, const std::string& name) {
  std::vector<SoundManager::Clip> clips;
  auto first = LoadClip(folder + "/" + name + ".wav");
  if (!first) return clips;
  clips.push_back(first);
  for (int i = 1;; ++i) {
    auto next = LoadClip(folder + "/" + name + "_" + std::to_string(i) + ".wav");
    if (!next) break;
    clips.push_back(next);
  }
  return clips;
}

}  // namespace

const char* SoundManager::SoundName(Sound sound) {
  const int index = static_cast<int>(sound);
  return index >= 0 && index < SoundCount ? kSoundNames[index] : "";
}

SoundManager::Clip SoundManager::FireWorksSound::DoExplosion() const { return RandomElement(Explosion); }
SoundManager::Clip SoundManager::FireWorksSound::DoMecha() const { return RandomElement(Mecha); }

void SoundManager::Awake() {
  if (instance && instance.get() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::Object::DontDestroyOnLoad(gameObject());
}

void SoundManager::LoadClips(const std::string& folder) {
  auto clip = [&](Sound sound) { return LoadClip(folder + "/" + SoundName(sound) + ".wav"); };
  globalSound = {clip(Sound::Click),           clip(Sound::Slash),         clip(Sound::ScreenShots),
                 clip(Sound::soundSelect),     clip(Sound::soundCorrect),  clip(Sound::soundWrong),
                 clip(Sound::soundTimeUp),     clip(Sound::soundLevelUp),  clip(Sound::soundGameOver),
                 clip(Sound::soundVictory),    clip(Sound::ScreenshotSaved), clip(Sound::ScreenshotShared),
                 clip(Sound::askyourparent)};
  toolSound = {clip(Sound::PenMode),     clip(Sound::FillMode),    clip(Sound::BrushMode), clip(Sound::PatternMode),
               clip(Sound::GlitterMode), clip(Sound::StickerMode), clip(Sound::MarkerMode)};
  fireWorksSound.Explosion = LoadClipArray(folder, SoundName(Sound::Explosion));
  fireWorksSound.Mecha = LoadClipArray(folder, SoundName(Sound::Mecha));
  paintSound.FinishDrawing = LoadClipArray(folder, SoundName(Sound::FinishDrawing));
  paintSound.OnFill = clip(Sound::OnFill);
  paintSound.OnBrush = clip(Sound::OnBrush);
  paintSound.PaintSize = clip(Sound::PaintSize);
  paintSound.SaveDraw = clip(Sound::SaveDraw);
  paintSound.SelectColor = clip(Sound::SelectColor);
  paintSound.TrashBin = clip(Sound::TrashBin);
  paintSound.Undo = clip(Sound::Undo);
  paintSound.zoom = clip(Sound::zoom);
}

// The clip of an effect that plays on the first channel, or null for the others.
const SoundManager::Clip* SoundManager::FirstChannelClip(Sound sound) const {
  switch (sound) {
    case Sound::Click: return &globalSound.ClickSound;
    case Sound::Slash: return &globalSound.SlashSound;
    case Sound::ScreenShots: return &globalSound.Screenshots;
    case Sound::soundSelect: return &globalSound.soundSelect;
    case Sound::soundCorrect: return &globalSound.soundCorrect;
    case Sound::soundWrong: return &globalSound.soundWrong;
    case Sound::soundTimeUp: return &globalSound.soundTimeUp;
    case Sound::soundLevelUp: return &globalSound.soundLevelUp;
    case Sound::soundGameOver: return &globalSound.soundGameOver;
    case Sound::soundVictory: return &globalSound.soundVictory;
    case Sound::ScreenshotSaved: return &globalSound.ScreenshotSaved;
    case Sound::ScreenshotShared: return &globalSound.ScreenshotShared;
    case Sound::askyourparent: return &globalSound.askyourparent;
    case Sound::OnFill: return &paintSound.OnFill;
    case Sound::OnBrush: return &paintSound.OnBrush;
    case Sound::TrashBin: return &paintSound.TrashBin;
    case Sound::Undo: return &paintSound.Undo;
    case Sound::PaintSize: return &paintSound.PaintSize;
    case Sound::zoom: return &paintSound.zoom;
    case Sound::PenMode: return &toolSound.PenMode;
    case Sound::FillMode: return &toolSound.FillMode;
    case Sound::BrushMode: return &toolSound.BrushMode;
    case Sound::PatternMode: return &toolSound.PatternMode;
    case Sound::GlitterMode: return &toolSound.GlitterMode;
    case Sound::StickerMode: return &toolSound.AnimationGlitterMode;
    case Sound::MarkerMode: return &toolSound.MarkerMode;
    default: return nullptr;
  }
}

void SoundManager::PlaySfx(Sound audioIndex, engine::Object* Parent) {
  if (EffectMuet) return;
  switch (audioIndex) {
    case Sound::SelectColor: CreatGameSound2(paintSound.SelectColor); return;
    case Sound::SaveDraw: CreatGameSound2(paintSound.SaveDraw); return;
    case Sound::FinishDrawing: PlayFinishDrawing(); return;
    case Sound::Explosion: CreatFireWorksSound(fireWorksSound.DoExplosion(), true, nullptr); return;
    case Sound::Mecha: CreatFireWorksSound(fireWorksSound.DoMecha(), false, Parent); return;
    default:
      if (const Clip* clip = FirstChannelClip(audioIndex)) CreatGameSound(*clip);
  }
}

// Element 0 on the second channel, and one of the others, at random, on the first. With a
// single clip only element 0 sounds.
void SoundManager::PlayFinishDrawing() {
  const auto& clips = paintSound.FinishDrawing;
  if (clips.empty()) return;
  CreatGameSound2(clips[0]);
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
    engine::Object* music = root->name == "BackgroundMusic" ? root.get() : root->FindDescendant("BackgroundMusic");
    if (music) {
      engine::Object::Destroy(music);
      return;
    }
  }
}

}  // namespace Plumwick
