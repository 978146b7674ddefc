// WAV files: their length without decoding, loading clips, and playing through SDL_mixer on
// the dummy audio driver (or falling back to silence when no device opens).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/backend/silent/SilentAudioBackend.h"
#include "engine/audio/WavInfo.h"
#include "engine/backend/sdl/SdlMixerBackend.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

// Builds small WAV files in memory and uses them to test three layers: reading the header, loading
// clips, and playing through the mixer backend. The byte writers append to a vector, MakeWav puts
// a complete file together from them, and the refusal tests then damage single fields at known
// offsets. The mixer tests pick an audio driver through an environment variable, which has to be
// set before the backend is created. They keep each clip alive while its voices play, since Play
// is handed a plain pointer.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// WAV numbers are stored low byte first: 0x1234 is written as 34 12.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
// Copies exactly four characters, because chunk tags have a fixed width and no terminator.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
// Overwrites bytes in place (checked), to break one field of a good file.
void Patch(std::vector<uint8_t>& bytes, size_t at, std::initializer_list<uint8_t> with) {
  for (uint8_t b : with) bytes.at(at++) = b;
}

// 16-bit PCM of a quiet square wave; an odd-sized chunk before "fmt " checks the padding.
std::vector<uint8_t> MakeWav(int sampleRate, int channels, int frames) {
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  // The size is not known yet; it is patched in once everything has been written.
  Put32(out, 0);
  PutTag(out, "WAVE");
  PutTag(out, "LIST");
  // The size counts only the three real bytes. PutTag also copies the string's closing zero, which
  // serves as the pad byte that brings the next chunk to an even offset.
  Put32(out, 3);
  PutTag(out, "abc");  // three bytes and the pad byte
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, static_cast<uint16_t>(channels));
  Put32(out, static_cast<uint32_t>(sampleRate));
  // Bytes per second: frames per second times channels times the 2 bytes of a sample.
  Put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, static_cast<uint32_t>(frames * channels * 2));
  // The two values are +1024 and -1024 as signed 16-bit numbers, and the sign flips after every 50
  // samples.
  for (int i = 0; i < frames * channels; ++i) Put16(out, (i / 50) % 2 ? 0x0400 : 0xFC00);
  // The RIFF size leaves out the first 8 bytes, that is, the tag and the size field itself.
  const auto riffSize = static_cast<uint32_t>(out.size() - 8);
  Patch(out, 4, {static_cast<uint8_t>(riffSize), static_cast<uint8_t>(riffSize >> 8),
                 static_cast<uint8_t>(riffSize >> 16), static_cast<uint8_t>(riffSize >> 24)});
  return out;
}

TEST(WavInfo, ReadsFormatAndLength) {
  const auto wav = MakeWav(22050, 2, 11025);
  const auto info = WavInfo::Read(wav);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->channels, 2);
  EXPECT_EQ(info->sampleRate, 22050);
  EXPECT_EQ(info->bitsPerSample, 16);
  // 11025 frames at 22050 per second last half a second. Counting samples without regard to the
  // two channels would give a full second.
  EXPECT_FLOAT_EQ(info->lengthSeconds, 0.5f);
}

TEST(WavInfo, ATruncatedDataChunkCountsWhatIsThere) {
  auto wav = MakeWav(8000, 1, 8000);
  // The header still promises 16000 bytes, but 8000 remain: 4000 mono frames of 2 bytes, or 0.5 s
  // at 8000 per second.
  wav.resize(wav.size() - 8000);  // half the samples gone
  const auto info = WavInfo::Read(wav);
  ASSERT_TRUE(info);
  EXPECT_FLOAT_EQ(info->lengthSeconds, 0.5f);
}

TEST(WavInfo, RefusesWhatIsNotAWaveFile) {
  const auto good = MakeWav(8000, 1, 100);
  std::vector<std::vector<uint8_t>> bad = {
      {},
      {'R', 'I', 'F', 'F'},
      std::vector<uint8_t>(good.begin(), good.begin() + 20),  // cut inside the chunks
  };
  auto noFormat = good;
  // Offset 24 follows the 12-byte RIFF header and the 12-byte LIST chunk with its padding. The
  // chunk keeps a valid size, so the rest of the file stays well formed and only the format is
  // missing.
  Patch(noFormat, 24, {'j', 'u', 'n', 'k'});  // the "fmt " tag
  bad.push_back(noFormat);
  auto zeroRate = good;
  // The sample rate lies 12 bytes after the "fmt " tag: tag 4, size 4, format 2, channels 2. A
  // rate of zero would leave the length without a meaning, as it is the divisor.
  Patch(zeroRate, 36, {0, 0, 0, 0});
  bad.push_back(zeroRate);
  for (size_t i = 0; i < bad.size(); ++i) {
    std::string error;
    EXPECT_FALSE(WavInfo::Read(bad[i], &error)) << "case " << i;
    EXPECT_FALSE(error.empty()) << "case " << i;
  }
}

TEST(AudioClip, LoadsAWavFileUnderItsFileName) {
  testsupport::TempDir dir;
  const std::string path = dir.str() + "/soundCorrect.wav";
  ASSERT_TRUE(Files::WriteAllBytes(path, MakeWav(44100, 1, 4410)));
  const auto clip = AudioClip::Load(path);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "soundCorrect");
  // 4410 frames at 44100 per second are 0.1 s.
  EXPECT_FLOAT_EQ(clip->length(), 0.1f);
  EXPECT_FALSE(clip->wavBytes().empty());

  std::string error;
  EXPECT_FALSE(AudioClip::Load(dir.str() + "/missing.wav", &error));
  EXPECT_FALSE(error.empty());
}

// Sets an environment variable for one test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string because setenv may overwrite or move the storage
    // getenv points to.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_.empty()) ::unsetenv(name_);
    else ::setenv(name_, old_.c_str(), 1);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::string old_;
};

bool WaitUntilSilent(const AudioBackend& backend, VoiceId voice) {
  // Playback runs in real time on the mixer's side, so this polls every 10 ms and gives up after
  // 500 rounds, about 5 s, rather than hanging the test.
  for (int i = 0; i < 500 && backend.IsPlaying(voice); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return !backend.IsPlaying(voice);
}

TEST(SdlMixerBackend, PlaysStopsAndEndsVoicesOnTheDummyDevice) {
  // Set before Create, since SDL reads the variable when it opens audio. Being declared first, it
  // is also restored last, after the backend is gone.
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  auto backend = SdlMixerBackend::Create();
  ASSERT_FALSE(dynamic_cast<SilentAudioBackend*>(backend.get())) << "the dummy device opens";
  // Five seconds of sound keep the voice that does not loop busy while the checks on it run.
  auto clip = AudioClip::FromWav("tone", MakeWav(44100, 2, 44100 * 5));
  ASSERT_TRUE(clip);
  const VoiceId looping = backend->Play({"a", clip.get(), 0.5f, true, false});
  const VoiceId other = backend->Play({"b", clip.get(), 1.f, false, false});
  // Voice id 0 means that nothing was played, so a real voice must have another one.
  ASSERT_NE(looping, 0u);
  ASSERT_NE(other, looping);
  EXPECT_TRUE(backend->IsPlaying(looping));
  EXPECT_TRUE(backend->IsPlaying(other));
  backend->Stop(looping);
  EXPECT_FALSE(backend->IsPlaying(looping));
  EXPECT_TRUE(backend->IsPlaying(other));

  // 441 frames are 10 ms, so this voice soon ends by itself without a Stop.
  auto blip = AudioClip::FromWav("blip", MakeWav(44100, 1, 441));
  const VoiceId shortVoice = backend->Play({"c", blip.get(), 1.f, false, false});
  EXPECT_TRUE(WaitUntilSilent(*backend, shortVoice));
  EXPECT_FALSE(backend->IsPlaying(0));
}

TEST(SdlMixerBackend, GrowsItsChannelsWhenAllAreBusy) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  auto backend = SdlMixerBackend::Create();
  ASSERT_FALSE(dynamic_cast<SilentAudioBackend*>(backend.get()));
  auto clip = AudioClip::FromWav("tone", MakeWav(8000, 1, 8000 * 10));
  std::vector<VoiceId> voices;
  // Forty looping voices are more than SDL_mixer's default of eight channels. None can finish and
  // free its channel, so the backend has to add channels without cutting a voice.
  for (int i = 0; i < 40; ++i) voices.push_back(backend->Play({"s", clip.get(), 0.1f, true, false}));
  for (VoiceId v : voices) EXPECT_TRUE(backend->IsPlaying(v));
}

TEST(SdlMixerBackend, FallsBackToSilenceWithOneLogLineWhenNoDeviceOpens) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  std::vector<std::string> lines;
  // The sink writes into a local vector by reference, so it is installed just before Create and
  // removed straight after, which also keeps unrelated lines out of the count.
  const int sink = Log::AddSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  auto backend = SdlMixerBackend::Create();
  Log::RemoveSink(sink);
  EXPECT_TRUE(dynamic_cast<SilentAudioBackend*>(backend.get()));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("sound is off"), std::string::npos);
}

TEST(SdlMixerBackend, AClipWithoutSamplesPlaysNothing) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  auto backend = SdlMixerBackend::Create();
  // Built from a name and a length alone, so there are no WAV bytes for the mixer to play,
  // although the clip reports one second.
  AudioClip placeholder("placeholder", 1.f);
  EXPECT_EQ(backend->Play({"s", &placeholder, 1.f, false, false}), 0u);
}

}  // namespace
