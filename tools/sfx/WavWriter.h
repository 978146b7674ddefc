#pragma once
// Writes a clip as a 16-bit PCM mono WAV file at kSampleRate.
#include <filesystem>

#include "Clip.h"

namespace sfx {

// Samples outside [-1, 1] are clipped. Throws std::runtime_error when the file cannot be written.
void WriteWav(const Clip& clip, const std::filesystem::path& path);

}  // namespace sfx
