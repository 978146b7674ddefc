// Audio sources through the recorder backend: what plays on which source, cutting, one-shots,
// volume and mute, and sounds ending with their source.
#include <gtest/gtest.h>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Drives audio sources against a recorder that keeps a list of play and stop events, so sound
// behaviour can be checked without a device. The fixture joins an engine, an audio system and the
// recorder; a test creates sources, calls them, and moves time on by running frames of a fixed
// step. It then compares the event list, the sources' own playing state and the number of live
// voices. The system takes ownership of the recorder, and the tests keep only a plain pointer to
// it. Two tests outside the fixture cover a source with no system and a system destroyed before
// its source.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    auto backend = std::make_unique<AudioRecorder>();
    // The pointer has to be taken before the move, which leaves backend empty. It stays valid only
    // as long as audio lives.
    recorder = backend.get();
    audio = std::make_unique<AudioSystem>(engine, std::move(backend));
  }
  void Frames(int n, float step = 0.1f) {
    for (int i = 0; i < n; ++i) {
      engine.BeginFrame(step);
      engine.EndFrame();
    }
  }
  AudioSource* MakeSource(const std::string& name) {
    auto* source = Object::Create(name)->AddComponent<AudioSource>();
    // Switched off so that the only events recorded are those a test asks for.
    source->playOnAwake = false;
    return source;
  }
  // Declared before audio, so it is built first and destroyed last; the system is constructed with
  // a reference to a live engine and goes away while that engine still exists.
  Engine engine;
  AudioRecorder* recorder = nullptr;
  std::unique_ptr<AudioSystem> audio;
  AudioClipHandle click = std::make_shared<AudioClip>("click", 0.35f);
  AudioClipHandle pop = std::make_shared<AudioClip>("pop", 1.f);
};

TEST_F(AudioSourceTest, PlayRecordsSourceClipVolumeAndTimeAndPlaysForTheClipsLength) {
  // Moves the clock off its starting value, so that the time check below compares against more
  // than a zero.
  Frames(3);
  AudioSource* source = MakeSource("Sound1");
  source->clip = click;
  source->volume = 0.5f;
  source->Play();
  ASSERT_EQ(recorder->events().size(), 1u);
  const AudioEvent& e = recorder->events()[0];
  EXPECT_EQ(e.kind, AudioEvent::Kind::Play);
  EXPECT_EQ(e.source, "Sound1");
  EXPECT_EQ(e.clip, "click");
  EXPECT_FLOAT_EQ(e.volume, 0.5f);
  EXPECT_DOUBLE_EQ(e.time, Time::unscaledTime);
  EXPECT_TRUE(source->isPlaying());
  Frames(3);
  EXPECT_TRUE(source->isPlaying()) << "0.3 s of a 0.35 s clip";
  // The fourth frame brings the elapsed time to 0.4 s, past the clip's 0.35 s.
  Frames(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio->voiceCount(), 0u) << "ended voices are forgotten";
}

TEST_F(AudioSourceTest, PlayCutsTheSourcesPreviousSoundButNotItsOneShots) {
  AudioSource* source = MakeSource("Sound1");
  source->PlayOneShot(pop, 0.5f);
  source->clip = pop;
  source->Play();
  source->clip = click;
  source->Play();
  const auto& events = recorder->events();
  // The order is: one-shot pop, play pop, stop pop, play click. The stop comes from the second
  // Play, which ends the source's previous sound before starting the new one.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_TRUE(events[0].oneShot);
  EXPECT_FLOAT_EQ(events[0].volume, 0.5f);
  EXPECT_EQ(events[2].kind, AudioEvent::Kind::Stop);
  EXPECT_EQ(events[2].clip, "pop");
  EXPECT_FALSE(events[2].oneShot);
  EXPECT_EQ(events[3].clip, "click");
  // The one-shot and the click remain; the cut pop is gone.
  EXPECT_EQ(audio->voiceCount(), 2u);
}

TEST_F(AudioSourceTest, TwoSourcesSoundInTheSameFrame) {
  AudioSource* first = MakeSource("first");
  AudioSource* second = MakeSource("second");
  first->clip = click;
  second->clip = pop;
  first->Play();
  second->Play();
  EXPECT_TRUE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());
  EXPECT_EQ(recorder->plays().size(), 2u);
}

TEST_F(AudioSourceTest, StopDestroyAndDeactivationEndTheSound) {
  AudioSource* stopped = MakeSource("stopped");
  AudioSource* destroyed = MakeSource("destroyed");
  AudioSource* hidden = MakeSource("hidden");
  for (AudioSource* s : {stopped, destroyed, hidden}) {
    s->clip = pop;
    // Looping rules out a voice ending by itself, so each of the three stops must come from Stop,
    // Destroy or SetActive.
    s->loop = true;
    s->Play();
  }
  stopped->Stop();
  Object::Destroy(destroyed->gameObject());
  hidden->gameObject()->SetActive(false);
  // The checks wait for a frame so that the destruction has been carried out. After it, the
  // destroyed source is no longer queried, only the voice count and the events.
  Frames(1);
  EXPECT_FALSE(stopped->isPlaying());
  EXPECT_FALSE(hidden->isPlaying());
  EXPECT_EQ(audio->voiceCount(), 0u);
  int stops = 0;
  for (const auto& e : recorder->events()) stops += e.kind == AudioEvent::Kind::Stop ? 1 : 0;
  EXPECT_EQ(stops, 3);
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedAndALoopOnAChildEndsWithItsParent) {
  Object* rocket = Object::Create("rocket");
  Object* sound = Object::Create("Sound", rocket);
  auto* source = sound->AddComponent<AudioSource>();
  source->clip = click;
  source->loop = true;
  source->Play();
  // Twenty frames of 0.1 s are 2 s, more than five times the clip's length.
  Frames(20);
  EXPECT_TRUE(source->isPlaying());
  // Only the parent is destroyed; the sound sits on its child and has to end along with it.
  Object::Destroy(rocket);
  Frames(1);
  EXPECT_EQ(audio->voiceCount(), 0u);
  EXPECT_EQ(recorder->events().back().kind, AudioEvent::Kind::Stop);
}

TEST_F(AudioSourceTest, VolumeAndMuteChangesReachAPlayingSound) {
  AudioSource* source = MakeSource("music");
  source->clip = pop;
  source->mute = true;
  source->Play();
  // The event carries the volume actually heard, so mute shows up as 0 while the source's own
  // volume setting is untouched.
  EXPECT_EQ(recorder->events().back().volume, 0);
  EXPECT_TRUE(source->isPlaying()) << "a muted source still plays, silently";
  source->mute = false;
  source->volume = 2;  // clamped
  EXPECT_FLOAT_EQ(source->EffectiveVolume(), 1);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheSourceIsBuiltWithAClip) {
  {
    // While the scope is open the source's start-up is held back, so the clip assigned after
    // AddComponent is already in place when it plays. The inner block closes the scope before the
    // checks run.
    Engine::ConstructionScope scope;
    auto* source = Object::Create("ambience")->AddComponent<AudioSource>();
    source->clip = pop;
  }
  ASSERT_EQ(recorder->plays().size(), 1u);
  EXPECT_EQ(recorder->plays()[0].source, "ambience");
}

TEST_F(AudioSourceTest, AnInactiveSourceOrAMissingClipPlaysNothing) {
  AudioSource* source = MakeSource("off");
  source->Play();  // no clip
  source->PlayOneShot(nullptr);
  source->clip = click;
  source->SetEnabled(false);
  source->Play();
  // Neither a play nor a stop may be recorded: the first two calls have no clip, and the last
  // comes from a disabled source.
  EXPECT_TRUE(recorder->events().empty());
}

// Without an AudioSystem there is nothing to play through, so Play has to leave the source idle
// and Stop has to accept that nothing is sounding.
TEST(AudioWithoutSystem, SourcesPlayNothingAndDoNotFail) {
  Engine engine;
  auto* source = Object::Create("quiet")->AddComponent<AudioSource>();
  source->clip = std::make_shared<AudioClip>("click", 1.f);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  source->Stop();
}

TEST(AudioSystemLifetime, SoundsStopWhenTheSystemGoesFirst) {
  Engine engine;
  auto backend = std::make_unique<AudioRecorder>();
  AudioRecorder* recorder = backend.get();
  auto audio = std::make_unique<AudioSystem>(engine, std::move(backend));
  auto* source = Object::Create("s")->AddComponent<AudioSource>();
  // A 60 s clip cannot run out during the test, so the silence after the reset is due to the
  // system's end.
  source->clip = std::make_shared<AudioClip>("long", 60.f);
  source->Play();
  EXPECT_EQ(recorder->events().size(), 1u);
  audio.reset();
  EXPECT_FALSE(source->isPlaying());
  // The recorder died with the system, so its pointer is not used from here on. Running one more
  // frame shows that the engine copes without the system.
  engine.BeginFrame(0.1f);
  engine.EndFrame();
}

}  // namespace
