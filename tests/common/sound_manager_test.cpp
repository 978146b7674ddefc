// Effects on their channels, muting, firework sounds that clean up after themselves, and
// the stored on/off choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "common/SoundManager.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Toggle.h"
#include "support/TestPaths.h"

using namespace Plumwick;
using engine::AudioEvent;
using Sound = SoundManager::Sound;

namespace {

// Makes a clip from just a name and a length, with no sound file behind it; the tests recognise
// clips by that name.
SoundManager::Clip ClipNamed(const std::string& name, float length = 0.5f) {
  return std::make_shared<engine::AudioClip>(name, length);
}

// Replaces the audio output with a recorder, so the tests read what was played, stopped and looped
// as a list of events.
class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() {
    auto backend = std::make_unique<engine::AudioRecorder>();
    // The pointer is taken before the move, after which the audio system owns the recorder. It
    // stays valid only as long as audio does.
    recorder = backend.get();
    audio = std::make_unique<engine::AudioSystem>(engine, std::move(backend));
    engine::SceneManager::Register("A", [](engine::Scene&) {});
    engine::SceneManager::Register("B", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("A");
    Frame();
    // A manager left over from another test would keep its place and the new one would remove
    // itself.
    SoundManager::instance.reset();
    // Only some clips are filled in. Undo is left without one on purpose:
    // MissingClipsAndUnknownNumbersPlayNothing depends on it.
    manager = engine::Object::Create("SoundManager")->AddComponent<SoundManager>();
    manager->globalSound.ClickSound = ClipNamed("click");
    manager->globalSound.soundSelect = ClipNamed("select");
    manager->paintSound.SelectColor = ClipNamed("color");
    manager->paintSound.FinishDrawing = {ClipNamed("finish0"), ClipNamed("finish1"), ClipNamed("finish2")};
    manager->fireWorksSound.Explosion = {ClipNamed("boom", 0.3f)};
    manager->fireWorksSound.Mecha = {ClipNamed("whoosh")};
    manager->toolSound.AnimationGlitterMode = ClipNamed("sticker");
  }
  // The instance is static and outlives the fixture, so it is let go before the engine and its
  // objects are destroyed.
  ~SoundManagerTest() override { SoundManager::instance.reset(); }

  void Frame() { engine.BeginFrame(0.02f); engine.EndFrame(); }
  // Counts live objects by exact name. The two reusable channels are both called Sound1, while the
  // firework sounds get objects called Sound.
  int Count(const char* name) {
    int n = 0;
    engine.ForEachObject([&](engine::Object* o) { n += o->name == name; });
    return n;
  }

  engine::Engine engine;
  // Declared after the engine it refers to, so it is destroyed first.
  std::unique_ptr<engine::AudioSystem> audio;
  engine::AudioRecorder* recorder = nullptr;
  SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, MutedEffectsPlayNothingAndMakeNoChannel) {
  manager->EffectMuet = true;
  engine::Object* rocket = engine::Object::Create("rocket");
  // Goes through every sound number, passing a parent for the sounds that attach to one.
  for (int i = 0; i < SoundManager::SoundCount; ++i) manager->PlaySfx(static_cast<Sound>(i), rocket);
  Frame();
  EXPECT_TRUE(recorder->events().empty());
  EXPECT_EQ(Count("Sound1"), 0);
  EXPECT_EQ(Count("Sound"), 0);
}

TEST_F(SoundManagerTest, SecondEffectOnTheFirstChannelCutsTheFirst) {
  manager->PlaySfx(Sound::Click);
  manager->PlaySfx(Sound::soundSelect);
  const auto& events = recorder->events();
  // The three events are click starting, click being stopped and select starting. Both effects
  // share one channel, so only one Sound1 object exists afterwards.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].clip, "click");
  EXPECT_EQ(events[1].kind, AudioEvent::Kind::Stop);
  EXPECT_EQ(events[1].clip, "click");
  EXPECT_EQ(events[2].clip, "select");
  EXPECT_FLOAT_EQ(events[2].volume, 0.5f);
  EXPECT_EQ(Count("Sound1"), 1);
}

TEST_F(SoundManagerTest, ColourAndClickInOneFrameSoundOnTwoChannels) {
  manager->PlaySfx(Sound::SelectColor);
  manager->PlaySfx(Sound::Click);
  EXPECT_EQ(recorder->plays().size(), 2u);
  // The colour sound has a channel of its own; on a shared one the click would have cut it off.
  EXPECT_EQ(Count("Sound1"), 2);
  EXPECT_TRUE(audio->IsPlaying(*manager->EffectSoundObject->GetComponent<engine::AudioSource>()));
  EXPECT_TRUE(audio->IsPlaying(*manager->EffectSoundObject2->GetComponent<engine::AudioSource>()));
}

TEST_F(SoundManagerTest, FinishDrawingPlaysTheFirstClipAndOneOfTheOthers) {
  // Each call plays two clips: finish0 and a random pick from the rest. With an even pick, the
  // chance that 20 rounds miss one of the two others is about one in 500,000.
  for (int i = 0; i < 20; ++i) manager->PlaySfx(Sound::FinishDrawing);
  int first = 0, others = 0;
  for (const auto& e : recorder->plays()) {
    first += e.clip == "finish0";
    others += e.clip == "finish1" || e.clip == "finish2";
  }
  EXPECT_EQ(first, 20);
  EXPECT_EQ(others, 20);
  EXPECT_GT(recorder->PlayCount("finish1"), 0);
  EXPECT_GT(recorder->PlayCount("finish2"), 0);
  // With a single clip there is no other to pick from, so just finish0 sounds, the 21st time. With
  // an empty list the next call plays nothing.
  manager->paintSound.FinishDrawing.resize(1);
  manager->PlaySfx(Sound::FinishDrawing);
  manager->paintSound.FinishDrawing.clear();
  manager->PlaySfx(Sound::FinishDrawing);
  EXPECT_EQ(recorder->PlayCount("finish0"), 21);
}

TEST_F(SoundManagerTest, ExplosionRemovesItselfWhenItsClipEnds) {
  manager->PlaySfx(Sound::Explosion);
  EXPECT_EQ(Count("Sound"), 1);
  EXPECT_EQ(recorder->plays().at(0).volume, 1.f);
  // Ten frames of 0.02 s make 0.2 s, short of the clip's 0.3 s. Ten more reach 0.4 s, by which
  // time the object must be gone.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(Count("Sound"), 1) << "still sounding after 0.2 s";
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(Count("Sound"), 0);
}

// A looping sound has no end of its own, so its object is made a child of the rocket and stops
// when the rocket is destroyed.
TEST_F(SoundManagerTest, MechaLoopsOnItsParentAndEndsWithIt) {
  engine::Object* rocket = engine::Object::Create("rocket");
  manager->PlaySfx(Sound::Mecha, rocket);
  ASSERT_EQ(rocket->childCount(), 1);
  EXPECT_EQ(rocket->GetChild(0)->name, "Sound");
  EXPECT_TRUE(recorder->plays().at(0).loop);
  engine::Object::Destroy(rocket);
  Frame();
  ASSERT_EQ(recorder->events().size(), 2u);
  EXPECT_EQ(recorder->events()[1].kind, AudioEvent::Kind::Stop);
}

TEST_F(SoundManagerTest, MissingClipsAndUnknownNumbersPlayNothing) {
  int notFound = 0;
  // Compares the whole line, so the wording of the message is part of what is checked.
  int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view line) { notFound += line == "Clip Not Found"; });
  engine::Log::SetLevel(engine::LogLevel::Debug);
  // The four requests are an emptied array, a sound without a clip, the number just past the last
  // and one below the first. Only one of them logs the line.
  manager->fireWorksSound.Explosion.clear();
  manager->PlaySfx(Sound::Explosion);
  manager->PlaySfx(Sound::Undo);
  manager->PlaySfx(static_cast<Sound>(SoundManager::SoundCount));
  manager->PlaySfx(static_cast<Sound>(-1));
  // The level and the sinks are process-wide, so both are put back before the checks.
  engine::Log::SetLevel(engine::LogLevel::Info);
  engine::Log::RemoveSink(sink);
  EXPECT_EQ(notFound, 1);
  EXPECT_TRUE(recorder->events().empty());
  EXPECT_EQ(Count("Sound1"), 0);
}

TEST_F(SoundManagerTest, ManagerSurvivesSceneLoadsAndRemakesItsChannels) {
  manager->PlaySfx(Sound::StickerMode);
  engine::SceneManager::LoadScene("B");
  Frame();
  EXPECT_TRUE(SoundManager::instance);
  // The channel object belonged to scene A and went with it, and the reference now reads as empty.
  // The next effect has to notice this and make a new channel.
  EXPECT_FALSE(manager->EffectSoundObject);
  engine::Object::Create("late copy")->AddComponent<SoundManager>();
  Frame();
  EXPECT_EQ(SoundManager::instance.get(), manager);
  EXPECT_EQ(Count("late copy"), 0);
  manager->PlaySfx(Sound::Click);
  EXPECT_EQ(Count("Sound1"), 1);
  // The sticker sound from scene A and the click from scene B.
  EXPECT_EQ(recorder->plays().size(), 2u);
}

// A valid mono 16-bit WAV file of `samples` silent samples at 22050 Hz.
static void WriteWav(const std::filesystem::path& path, int samples) {
  // Writes the bytes as they lie in memory, which matches the little-endian WAV format on a
  // little-endian machine.
  auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream o(path, std::ios::binary);
  // Two bytes for each 16-bit mono sample.
  const uint32_t data = static_cast<uint32_t>(samples) * 2;
  o << "RIFF";
  // The RIFF size leaves out the first 8 bytes of the file: a 44-byte header less 8 is 36, plus
  // the samples. For 2205 samples that is 36 + 4410 = 4446.
  u32(o, 36 + data);
  o << "WAVEfmt ";
  // The format block: 16 bytes long, uncompressed PCM, one channel, the sample rate, the bytes per
  // second (22050 * 2), the bytes per sample frame and the bits per sample.
  u32(o, 16); u16(o, 1); u16(o, 1); u32(o, 22050); u32(o, 44100); u16(o, 2); u16(o, 16);
  o << "data";
  u32(o, data);
  for (int i = 0; i < samples; ++i) u16(o, 0);
}

TEST(SoundManagerClipsTest, LoadsEveryEffectByNameAndArraysInOrder) {
  testsupport::TempDir dir;
  for (const char* name : {"Click", "StickerMode", "Explosion", "Explosion_1", "Explosion_2", "FinishDrawing",
                           "FinishDrawing_1", "FinishDrawing_3", "Mecha_1"})
    WriteWav(dir.path() / (std::string(name) + ".wav"), 2205);
  std::ofstream(dir.path() / "Undo.wav") << "not a wav";
  engine::Engine engine;
  SoundManager::instance.reset();
  auto* manager = engine::Object::Create("SoundManager")->AddComponent<SoundManager>();
  manager->LoadClips(dir.str());
  // Only the static reference is dropped; the engine still holds the object, so the manager can be
  // used below.
  SoundManager::instance.reset();
  ASSERT_TRUE(manager->globalSound.ClickSound);
  EXPECT_NEAR(manager->globalSound.ClickSound->length(), 0.1f, 1e-3f);
  // The file name follows the sound, StickerMode, and not the field that receives the clip.
  ASSERT_TRUE(manager->toolSound.AnimationGlitterMode);
  EXPECT_FALSE(manager->paintSound.Undo) << "an unreadable file is a missing clip";
  ASSERT_EQ(manager->fireWorksSound.Explosion.size(), 3u);
  EXPECT_EQ(manager->fireWorksSound.Explosion[2]->name(), "Explosion_2");
  EXPECT_EQ(manager->paintSound.FinishDrawing.size(), 2u) << "the numbering stops at the first gap";
  EXPECT_TRUE(manager->fireWorksSound.Mecha.empty()) << "an array starts with <name>.wav";
}

TEST_F(SoundManagerTest, SetupShowsTheStoredChoiceThenFollowsTheToggle) {
  engine::Settings::DeleteAll();
  auto* toggle = engine::Object::Create("SoundButton")->AddComponent<engine::ui::Toggle>();
  // Set to true so that the check below can tell a flag left alone from one reset to false.
  manager->EffectMuet = true;
  manager->Setup(*toggle);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_TRUE(manager->EffectMuet) << "an absent key leaves the flag as it is";
  // Setup itself writes the missing key, with the toggle's off state as its value.
  EXPECT_EQ(engine::Settings::GetString("SoundStatut"), "False");

  engine::Settings::SetString("SoundStatut", "True");
  auto* second = engine::Object::Create("SoundButton2")->AddComponent<engine::ui::Toggle>();
  // The opposite of the stored choice, so a true afterwards can only come from Setup. A stored
  // True goes with the toggle being on and the effects being muted.
  manager->EffectMuet = false;
  manager->Setup(*second);
  EXPECT_TRUE(second->isOn());
  EXPECT_TRUE(manager->EffectMuet);
  // From here on a change of the toggle alone updates both the flag and the stored text.
  second->SetIsOn(false);
  EXPECT_FALSE(manager->EffectMuet);
  EXPECT_EQ(engine::Settings::GetString("SoundStatut"), "False");
  second->SetIsOn(true);
  EXPECT_EQ(engine::Settings::GetString("SoundStatut"), "True");
  engine::Settings::DeleteAll();
}

}  // namespace
