#pragma once
// The facts of a RIFF/WAVE file that the engine needs without decoding it: the sample
// format and the length in seconds. Reads only inside the given bytes; a truncated data
// chunk counts as long as what is there.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct WavInfo {
  int format = 0;  // 1 PCM, 3 IEEE float, 0xFFFE extensible, others compressed
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  size_t dataBytes = 0;
  float lengthSeconds = 0;

  // nullopt, with a short reason, for bytes that are not a WAVE file.
  static std::optional<WavInfo> Read(std::span<const uint8_t> bytes, std::string* error = nullptr);
};

}  // namespace engine
