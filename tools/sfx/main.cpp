// plumwick_sfx OUTPUT_DIR: writes one WAV per effect (named after its enumeration value) and
// music_loop.wav into OUTPUT_DIR.
// plumwick_sfx --cards OUTPUT_DIR NAME...: writes the memory game's card tunes, NAME.wav.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "CardTunes.h"
#include "EffectBook.h"
#include "Loudness.h"
#include "MusicLoop.h"
#include "WavWriter.h"

namespace {

// Effects share one loudness; the music sits well below them, under the game's effects.
constexpr double kEffectRmsDb = -12.0;
constexpr double kMusicRmsDb = -16.0;
constexpr double kPeakDb = -3.0;

void WriteEffects(const std::filesystem::path& out) {
  for (const sfx::Effect& effect : sfx::EffectBook()) {
    sfx::Clip clip = effect.make();
    sfx::Normalise(clip, kEffectRmsDb, kPeakDb);
    sfx::WriteWav(clip, out / (effect.name + ".wav"));
  }
  sfx::Clip music = sfx::MusicLoop();
  sfx::Normalise(music, kMusicRmsDb, kPeakDb);
  sfx::WriteWav(music, out / "music_loop.wav");
}

void WriteCardTunes(const std::filesystem::path& out, int count, char** names) {
  for (int i = 0; i < count; ++i) {
    sfx::Clip tune = sfx::CardTune(names[i]);
    sfx::Normalise(tune, kEffectRmsDb, kPeakDb);
    sfx::WriteWav(tune, out / (std::string(names[i]) + ".wav"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool cards = argc >= 3 && std::string(argv[1]) == "--cards";
  if (!cards && argc != 2) {
    std::cerr << "usage: plumwick_sfx OUTPUT_DIR | plumwick_sfx --cards OUTPUT_DIR NAME...\n";
    return 2;
  }
  try {
    const std::filesystem::path out = argv[cards ? 2 : 1];
    std::filesystem::create_directories(out);
    if (cards) WriteCardTunes(out, argc - 3, argv + 3);
    else WriteEffects(out);
  } catch (const std::exception& e) {
    std::cerr << "plumwick_sfx: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
