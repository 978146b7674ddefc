/*
 * Finds the format and length of a WAVE file by walking its chunks. After the 12-byte file header,
 * Read steps from chunk to chunk, skipping unknown ones. A "fmt " chunk supplies the values that
 * Seconds needs, and the first "data" chunk after it ends the walk with a result.
 */
#include "engine/audio/WavInfo.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Assembles little-endian bytes one at a time, so neither the host's byte order nor the pointer's
// alignment matters.
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

std::optional<WavInfo> Fail(std::string* error, const char* reason) {
  if (error) *error = reason;
  return std::nullopt;
}

// Fills the format fields from a "fmt " chunk body; false when it makes no sense.
bool ReadFormat(const uint8_t* body, size_t size, WavInfo& info, uint32_t& byteRate, int& blockAlign) {
  if (size < 16) return false;
  info.format = U16(body);
  info.channels = U16(body + 2);
  // The cap of 2^30 keeps the value positive when it becomes an int.
  info.sampleRate = static_cast<int>(std::min<uint32_t>(U32(body + 4), 1u << 30));
  byteRate = U32(body + 8);
  blockAlign = U16(body + 12);
  info.bitsPerSample = U16(body + 14);
  // Seconds divides by the sample rate and block size, so zeros are refused here.
  return info.channels > 0 && info.sampleRate > 0 && blockAlign > 0;
}

// Uncompressed data counts whole blocks: 176400 bytes in blocks of 4 at 44100 Hz make 44100
// frames, or 1 second. Other formats use the byte rate: 32000 bytes at 16000 per second make 2
// seconds, and a zero rate gives length 0.
float Seconds(const WavInfo& info, uint32_t byteRate, int blockAlign) {
  const bool uncompressed = info.format == 1 || info.format == 3 || info.format == 0xFFFE;
  if (uncompressed)
    return static_cast<float>(static_cast<double>(info.dataBytes / static_cast<size_t>(blockAlign)) / info.sampleRate);
  return byteRate > 0 ? static_cast<float>(static_cast<double>(info.dataBytes) / byteRate) : 0.f;
}

}  // namespace

std::optional<WavInfo> WavInfo::Read(std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE"))
    return Fail(error, "not a WAVE file");
  WavInfo info;
  uint32_t byteRate = 0;
  int blockAlign = 0;
  bool haveFormat = false;
  size_t at = 12;
  // The unsigned subtraction cannot wrap because at never exceeds the size here.
  while (bytes.size() - at >= 8) {
    const uint8_t* header = bytes.data() + at;
    const size_t available = bytes.size() - at - 8;
    // A declared size beyond the end is cut to the bytes present, which keeps ReadFormat inside
    // the buffer.
    const size_t size = std::min<size_t>(U32(header + 4), available);
    if (Tag(header, "fmt ")) {
      if (!ReadFormat(header + 8, size, info, byteRate, blockAlign)) return Fail(error, "bad WAVE format chunk");
      haveFormat = true;
    } else if (Tag(header, "data")) {
      if (!haveFormat) return Fail(error, "WAVE data before its format");
      info.dataBytes = size;
      info.lengthSeconds = Seconds(info, byteRate, blockAlign);
      return info;
    }
    // A 5-byte chunk advances 8 + 5 + 1 = 14 bytes.
    at += 8 + size + (size & 1);  // chunks are padded to an even size
    // An odd last chunk without its padding byte puts at one past the size, which would wrap the
    // loop condition.
    if (at > bytes.size()) break;
  }
  return Fail(error, "WAVE file without data");
}

}  // namespace engine
