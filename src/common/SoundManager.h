#pragma once
// The one sound manager of a run: every short effect of the app is asked for by its number
// (SoundManager::Sound) and played here, unless the child has muted effects.
//
// Lifecycle: the first SoundManager to wake becomes `instance` and survives scene loads; a
// later one destroys its own object. `EffectMuet` starts false in every run and takes the
// stored choice ("SoundStatut") when the home menu calls Setup. The two channel objects
// ("Sound1") belong to the scene that was active when they were made and are made again
// after it is gone. Firework sounds get an object ("Sound") of their own: an explosion
// removes itself when its clip ends, a rising sound loops on the given parent.
#include <cstdint>
#include <string>
#include <vector>

#include "common/EffectSoundList.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
namespace ui {
class Toggle;
}
}  // namespace engine

namespace Plumwick {

class SoundManager : public engine::Component {
 public:
  // The numbers are fixed; any other value plays nothing.
  enum class Sound : int32_t {
#define PLUMWICK_SOUND_VALUE(name, value, clip, channel, variants) name = value,
    PLUMWICK_EFFECT_SOUNDS(PLUMWICK_SOUND_VALUE)
#undef PLUMWICK_SOUND_VALUE
  };
#define PLUMWICK_SOUND_ONE(name, value, clip, channel, variants) +1
  static constexpr int SoundCount = 0 PLUMWICK_EFFECT_SOUNDS(PLUMWICK_SOUND_ONE);
#undef PLUMWICK_SOUND_ONE
  // "Click", "Slash", ...: the clip file of each effect is sounds/<name>.wav.
  static const char* SoundName(Sound sound);
  // Where an effect plays (its row of EffectSoundList.h says which).
  enum class Channel { First, Second, SecondAndFirst, OwnOnce, OwnLoop };

  using Clip = engine::AudioClipHandle;
  struct GlobalSound {
    Clip ClickSound, SlashSound, Screenshots, soundSelect, soundCorrect, soundWrong, soundTimeUp, soundLevelUp,
        soundGameOver, soundVictory, ScreenshotSaved, ScreenshotShared, askyourparent;
  };
  struct ToolSound {
    Clip PenMode, FillMode, BrushMode, PatternMode, GlitterMode, AnimationGlitterMode, MarkerMode;
  };
  struct FireWorksSound {
    std::vector<Clip> Explosion, Mecha;
  };
  struct PaintSound {
    std::vector<Clip> FinishDrawing;
    Clip OnFill, OnBrush, PaintSize, SaveDraw, SelectColor, TrashBin, Undo, zoom;
  };

  static inline engine::Ref<SoundManager> instance;

  bool EffectMuet = false;
  GlobalSound globalSound;
  ToolSound toolSound;
  FireWorksSound fireWorksSound;
  PaintSound paintSound;
  engine::Ref<engine::Object> EffectSoundObject;
  engine::Ref<engine::Object> EffectSoundObject2;

  // Fills the four clip groups from a folder of <name>.wav files; an effect with several
  // clips (an array: FinishDrawing, Explosion, Mecha) also takes <name>_1.wav, <name>_2.wav,
  // ... in order. A missing file leaves its clip empty.
  void LoadClips(const std::string& soundsFolder);

  // Plays the effect on its channel (its row of EffectSoundList.h); Parent is the object a
  // looping (OwnLoop) sound is attached to, ignored by the other effects.
  void PlaySfx(Sound audioIndex, engine::Object* Parent = nullptr);
  // PlaySfx on the live sound manager; nothing when there is none (tests, early start-up).
  static void Play(Sound sound, engine::Object* parent = nullptr) {
    if (instance) instance->PlaySfx(sound, parent);
  }
  // Shows the stored choice on the home menu's toggle (on = muted), then listens to it.
  void Setup(engine::ui::Toggle& SoundButton);
  // true mutes effects; writes "SoundStatut" ("True" / "False"), without a flush.
  void SetEffectState(bool State);
  // Destroys the current scene's "BackgroundMusic" object, if it has one.
  void DestroyMusic();

 protected:
  void Awake() override;

 private:
  void PlayOn(Channel channel, const Clip& clip, engine::Object* parent);
  void PlayOn(Channel channel, const std::vector<Clip>& clips, engine::Object* parent);
  void CreatGameSound(const Clip& clip);
  void CreatGameSound2(const Clip& clip);
  void PlayOnChannel(engine::Ref<engine::Object>& channel, const Clip& clip);
  void CreatFireWorksSound(const Clip& clip, bool explosion, engine::Object* parent);
};

}  // namespace Plumwick
