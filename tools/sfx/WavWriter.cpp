/*
 * Writes a clip as a WAV file in one forward pass: header first, then the samples. The data size
 * is worked out from the clip beforehand, so nothing has to be patched afterwards. Multi-byte
 * numbers go through PutLE, which fixes the byte order whatever the host uses.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace sfx {
namespace {

void PutLE(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    // Lowest byte first, as WAV requires: 0x0102 written as two bytes gives 02 01.
    out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
  }
}

}  // namespace

void WriteWav(const Clip& clip, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    throw std::runtime_error("cannot open " + path.string());
  }
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(clip.Size() * kBytesPerSample);
  out.write("RIFF", 4);
  // 36 counts the header bytes after this field: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data chunk's header.
  PutLE(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLE(out, 16, 4);                                 // fmt chunk size
  PutLE(out, 1, 2);                                  // PCM
  PutLE(out, 1, 2);                                  // mono
  PutLE(out, kSampleRate, 4);
  PutLE(out, kSampleRate * kBytesPerSample, 4);      // byte rate
  PutLE(out, kBytesPerSample, 2);                    // block align
  PutLE(out, 16, 2);                                 // bits per sample
  out.write("data", 4);
  PutLE(out, dataBytes, 4);
  for (std::size_t i = 0; i < clip.Size(); ++i) {
    const double s = std::clamp(static_cast<double>(clip[i]), -1.0, 1.0);
    // Clamping first keeps the value within 16 bits, as 1.5 would otherwise overflow. Scaling by
    // 32767 maps -1 and 1 symmetrically, and 0.5 becomes 16384.
    const auto v = static_cast<std::int16_t>(std::lround(s * 32767.0));
    PutLE(out, static_cast<std::uint16_t>(v), 2);
  }
  if (!out) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace sfx
