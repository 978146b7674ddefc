// Interface art, sounds and the privacy page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ContentFiles.h"
#include "common/EffectSoundList.h"
#include "paint/PaintTools.h"
#include "ui/Activities.h"

namespace {

using contenttest::AssetPath;
using contenttest::LoadPng;

// Every icon built, and every icon the activity and tool tables name among them.
TEST(UiContent, IconsLogoAndSplashHaveTheirSizes) {
  std::set<std::string> built;
  for (const auto& entry : std::filesystem::directory_iterator(AssetPath("ui/icons")))
    if (entry.path().extension() == ".png") built.insert(entry.path().stem().string());
  // The check runs one way. A name used by several entries is just looked up again in the set, and
  // an icon that is built but that neither table names still passes and has its size checked
  // below.
  std::vector<std::string> named;
  for (const Plumwick::Activity& activity : Plumwick::Activities()) named.emplace_back(activity.icon);
  for (const Plumwick::PaintTool& tool : Plumwick::PaintTools::All()) named.emplace_back(tool.icon);
  for (const std::string& name : named) EXPECT_TRUE(built.contains(name)) << name << ": named but not built";
  for (const std::string& name : built) {
    const engine::Image icon = LoadPng("ui/icons/" + name + ".png");
    EXPECT_EQ(icon.width(), 256) << name;
    EXPECT_EQ(icon.height(), 256) << name;
    // LoadPng answers a missing or unreadable file with an empty image, and the EXPECTs above do
    // not stop the test, so emptiness is tested before the pixel is read.
    EXPECT_TRUE(!icon.empty() && icon.GetPixel(0, 0).a == 0) << name << ": corner not clear";
  }
  const engine::Image logo = LoadPng("ui/logo.png");
  EXPECT_EQ(logo.width(), 1024);
  EXPECT_EQ(logo.height(), 512);
  const engine::Image splash = LoadPng("ui/splash_bg.png");
  EXPECT_EQ(splash.width(), 1080);
  EXPECT_EQ(splash.height(), 1920);
}

TEST(UiContent, PrivacyPageGivesTheContactAddress) {
  auto page = engine::Files::ReadAllText(contenttest::AssetPath("privacy/privacy.html"));
  ASSERT_TRUE(page);
  EXPECT_NE(page->find("privacy@plumwick.art"), std::string::npos);
}

// Each sample is widened to int before its sign is dropped, because the magnitude of -32768 is
// 32768, which an int16_t cannot hold. A file without samples peaks at 0 and so fails the lower
// bound of the effect test.
int PeakOf(const contenttest::WavInfo& wav) {
  int peak = 0;
  for (int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Format 1 is plain PCM. The callers divide the sample count by 44100 to get seconds, which holds
// only for one channel at this rate: a stereo file would seem to last twice as long.
void ExpectPcm16Mono44k(const contenttest::WavInfo& wav) {
  EXPECT_EQ(wav.format, 1);
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.sampleRate, 44100u);
  EXPECT_EQ(wav.bitsPerSample, 16);
}

TEST(SoundContent, EveryEffectIsAShortLevelledPcmWav) {
  // Every effect of the list, and the variants the sound manager picks from at random.
  std::vector<std::string> names;
// Each entry gives its own name and then one numbered name per variant: an entry x with 2 variants
// adds x, x_1 and x_2, and one with 0 adds only x. The value, clip and channel are ignored here.
#define PLUMWICK_SOUND_FILES(name, value, clip, channel, variants)                      \
  names.push_back(#name);                                                               \
  for (int i = 1; i <= variants; ++i) names.push_back(std::string(#name) + "_" + std::to_string(i));
  PLUMWICK_EFFECT_SOUNDS(PLUMWICK_SOUND_FILES)
#undef PLUMWICK_SOUND_FILES
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const auto wav = contenttest::LoadWav("sounds/" + name + ".wav");
    ASSERT_TRUE(wav);
    ExpectPcm16Mono44k(*wav);
    const double seconds = static_cast<double>(wav->samples.size()) / 44100.0;
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 2.0);
    // Peaks sit between -9 and -2 dBFS: no clipping, and no effect far quieter than the rest.
    EXPECT_GT(PeakOf(*wav), 32767 * 0.35);
    // Between the two bounds the peak may run from 11469 to 26213.
    EXPECT_LT(PeakOf(*wav), 32767 * 0.8);
  }
}

TEST(SoundContent, MusicLoopsForTenToTwentySeconds) {
  const auto wav = contenttest::LoadWav("sounds/music_loop.wav");
  ASSERT_TRUE(wav);
  ExpectPcm16Mono44k(*wav);
  const double seconds = static_cast<double>(wav->samples.size()) / 44100.0;
  EXPECT_GE(seconds, 10.0);
  EXPECT_LE(seconds, 20.0);
  // The length checks above are EXPECTs and let the test go on, so this has to stop it before
  // front() and back() touch an empty vector.
  ASSERT_FALSE(wav->samples.empty());
  // The loop jumps from the last sample to the first, so their difference is the step heard there.
  // The subtraction is done in int and cannot overflow, even between -32768 and 32767.
  EXPECT_LT(std::abs(wav->samples.front() - wav->samples.back()), 2000) << "audible seam";
}

}  // namespace
