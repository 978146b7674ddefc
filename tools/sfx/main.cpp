// plumwick_sfx OUTPUT_DIR: writes one WAV per effect (named after its enumeration value) and
// music_loop.wav into OUTPUT_DIR.
#include <exception>
#include <filesystem>
#include <iostream>

#include "EffectBook.h"
#include "Loudness.h"
#include "MusicLoop.h"
#include "WavWriter.h"

namespace {

// Effects share one loudness; the music sits well below them, under the game's effects.
constexpr double kEffectRmsDb = -12.0;
constexpr double kMusicRmsDb = -16.0;
constexpr double kPeakDb = -3.0;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: plumwick_sfx OUTPUT_DIR\n";
    return 2;
  }
  try {
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    for (const sfx::Effect& effect : sfx::EffectBook()) {
      sfx::Clip clip = effect.make();
      sfx::Normalise(clip, kEffectRmsDb, kPeakDb);
      sfx::WriteWav(clip, out / (effect.name + ".wav"));
    }
    sfx::Clip music = sfx::MusicLoop();
    sfx::Normalise(music, kMusicRmsDb, kPeakDb);
    sfx::WriteWav(music, out / "music_loop.wav");
  } catch (const std::exception& e) {
    std::cerr << "plumwick_sfx: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
