#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <type_traits>

#include "colorbynumber/levels/LevelFileLoader.h"

namespace Plumwick::PictureColoring {
namespace {
// The smallest region record: eight integers, a point count and an index count.
constexpr size_t MinRegionRecordBytes = 10 * 4;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

void RequireCount(int32_t count, const char* what) {
  if (count < 0) Fail(std::string("Negative ") + what + " count " + std::to_string(count));
}

void RequireWithin(int64_t value, int64_t least, int64_t most, const std::string& what) {
  if (value < least || value > most)
    Fail(what + " " + std::to_string(value) + " is outside " + std::to_string(least) + " to " + std::to_string(most));
}

// Whether any coordinate is NaN or infinite: an all-ones exponent, found with no compares.
bool AnyPointNotFinite(std::span<const engine::Vec2> points) {
  constexpr uint32_t exponent = 0x7f800000u;
  bool bad = false;
  for (const engine::Vec2& p : points)
    bad |= (std::bit_cast<uint32_t>(p.x) & exponent) == exponent || (std::bit_cast<uint32_t>(p.y) & exponent) == exponent;
  return bad;
}

int32_t FromLittleEndian(const uint8_t* p) {
  const uint32_t v = uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
  return static_cast<int32_t>(v);
}

// Consecutive little-endian values of the file as a forward range, so that a list is built
// in one pass over the bytes, without filling it with zeros first.
template <class T>
class ValueReader {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = T;
  using difference_type = std::ptrdiff_t;
  using pointer = const T*;
  using reference = T;

  ValueReader() = default;
  explicit ValueReader(const uint8_t* at) : at_(at) {}
  T operator*() const {
    if constexpr (std::is_same_v<T, engine::Vec2>)
      return {std::bit_cast<float>(FromLittleEndian(at_)), std::bit_cast<float>(FromLittleEndian(at_ + 4))};
    else
      return FromLittleEndian(at_);
  }
  ValueReader& operator++() {
    at_ += sizeof(T);
    return *this;
  }
  ValueReader operator++(int) {
    ValueReader before = *this;
    ++*this;
    return before;
  }
  bool operator==(const ValueReader&) const = default;

 private:
  const uint8_t* at_ = nullptr;
};

// Fills a list of the level, still unset, with values read from the file.
template <class T>
void ReadList(std::span<const uint8_t> from, std::span<T> out) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % 4 == 0);
  if constexpr (std::endian::native == std::endian::little) {
    if (!out.empty()) std::memcpy(out.data(), from.data(), out.size_bytes());
  } else {
    std::uninitialized_copy(ValueReader<T>(from.data()), ValueReader<T>(from.data() + out.size_bytes()), out.begin());
  }
}

// Whether an index lies outside [0, pointCount), with no compares: for an index inside, both
// the index and pointCount - 1 - index have a clear top bit; a negative index, or one at or
// past pointCount (the difference wraps), sets it.
bool AnyIndexOutside(std::span<const int32_t> indices, uint32_t pointCount) {
  const uint32_t last = pointCount - 1;
  uint32_t lanes[8] = {};
  size_t i = 0;
  for (; i + 8 <= indices.size(); i += 8)
    for (size_t k = 0; k < 8; ++k) {
      const auto index = static_cast<uint32_t>(indices[i + k]);
      lanes[k] |= index | (last - index);
    }
  uint32_t outside = 0;
  for (; i < indices.size(); ++i) {
    const auto index = static_cast<uint32_t>(indices[i]);
    outside |= index | (last - index);
  }
  for (uint32_t lane : lanes) outside |= lane;
  return (outside >> 31) != 0;
}

[[noreturn]] void FailTruncated(size_t bytes, size_t byteIndex, size_t size) {
  Fail("Level file is truncated: " + std::to_string(bytes) + " more bytes needed at byte " +
       std::to_string(byteIndex) + " of " + std::to_string(size));
}
}  // namespace

LevelFileLoader::LoadWorker::LoadWorker(std::vector<uint8_t> bytes) : levelFileBytes(std::move(bytes)) {}

void LevelFileLoader::LoadWorker::Begin() { byteIndex = 0; }

void LevelFileLoader::LoadWorker::DoWork() {
  auto parsed = std::make_shared<LevelFileData>();
  ParseLevelFileContents(*parsed);
  data = std::move(parsed);
  Stop();
}

std::string LevelFileLoader::LoadWorker::FailurePoint() const {
  return "at byte " + std::to_string(byteIndex) + " of " + std::to_string(levelFileBytes.size()) +
         " in the level geometry";
}

void LevelFileLoader::LoadWorker::Need(size_t bytes) const {
  if (bytes > levelFileBytes.size() - byteIndex) [[unlikely]]
    FailTruncated(bytes, byteIndex, levelFileBytes.size());
}

int32_t LevelFileLoader::LoadWorker::GetNextInt() {
  Need(4);
  const int32_t value = FromLittleEndian(levelFileBytes.data() + byteIndex);
  byteIndex += 4;
  return value;
}

void LevelFileLoader::LoadWorker::ParseLevelFileContents(LevelFileData& file) {
  file.imageWidth = GetNextInt();
  file.imageHeight = GetNextInt();
  RequireWithin(file.imageWidth, 1, LevelFileData::MaxImageSide, "Picture width");
  RequireWithin(file.imageHeight, 1, LevelFileData::MaxImageSide, "Picture height");
  if (Stopping()) return;
  ParseColors(file);
  if (Stopping()) return;
  ParseRegions(file);
}

void LevelFileLoader::LoadWorker::ParseColors(LevelFileData& file) {
  const int32_t count = GetNextInt();
  RequireCount(count, "colour");
  RequireWithin(count, 0, LevelFileData::MaxColors, "Colour count");
  Need(size_t(count) * 12);
  file.colors.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    if (Stopping()) return;
    const int32_t r = GetNextInt(), g = GetNextInt(), b = GetNextInt();
    if ((r | g | b) < 0 || std::max({r, g, b}) > 255)
      Fail("Colour " + std::to_string(i) + " has a channel outside 0 to 255");
    file.colors.emplace_back(r / 255.f, g / 255.f, b / 255.f, 1.f);
  }
}

void LevelFileLoader::LoadWorker::ParseRegions(LevelFileData& file) {
  const int32_t count = GetNextInt();
  RequireCount(count, "region");
  Need(size_t(count) * MinRegionRecordBytes);
  file.regions.reserve(static_cast<size_t>(count));
  ReserveRegionMeshes(file, count);
  for (int32_t i = 0; i < count; ++i) {
    if (Stopping()) return;
    ParseRegion(file, i);
    if (file.regions.back().colorIndex >= 0) ++file.colorableRegionCount;
  }
}

// One reservation for all the meshes: a walk over the record counts ahead, summing the
// records that the bytes hold in full. It never fails: at the first damaged record it stops
// summing, and the parse then fails there with that record's own error. So the reservation
// is never larger than the bytes can fill.
void LevelFileLoader::LoadWorker::ReserveRegionMeshes(LevelFileData& file, int32_t regionCount) const {
  const std::span<const uint8_t> records = std::span(levelFileBytes).subspan(byteIndex);
  size_t at = 0, pointCount = 0, indexCount = 0;
  for (int32_t i = 0; i < regionCount && records.size() - at >= MinRegionRecordBytes; ++i) {
    const int32_t points = FromLittleEndian(&records[at + 32]);
    if (points < 0 || size_t(points) * 8 > records.size() - at - MinRegionRecordBytes) break;
    at += 36 + size_t(points) * 8;
    const int32_t indices = FromLittleEndian(&records[at]);
    if (indices < 0 || size_t(indices) * 4 > records.size() - at - 4) break;
    at += 4 + size_t(indices) * 4;
    pointCount += size_t(points);
    indexCount += size_t(indices);
  }
  file.ReserveMeshes(pointCount, indexCount);
}

void LevelFileLoader::LoadWorker::ParseRegion(LevelFileData& file, int32_t id) {
  Region region;
  region.id = id;
  region.colorIndex = GetNextInt();
  // Colours come first in the file, so every region's colour can be checked as it is read.
  if (region.colorIndex >= static_cast<int32_t>(file.colors.size()))
    Fail("Region " + std::to_string(id) + " has colour " + std::to_string(region.colorIndex) + " of a palette of " +
         std::to_string(file.colors.size()));
  const int64_t left = GetNextInt(), bottom = GetNextInt();
  const int64_t width = GetNextInt(), height = GetNextInt();
  const int64_t maxX = left + width - 1, maxY = bottom + height - 1;
  if (maxX < INT32_MIN || maxX > INT32_MAX || maxY < INT32_MIN || maxY > INT32_MAX)
    Fail("Region " + std::to_string(id) + " has bounds outside the 32-bit range");
  region.bounds = RegionBounds(static_cast<int32_t>(left), static_cast<int32_t>(bottom),
                               static_cast<int32_t>(maxX), static_cast<int32_t>(maxY));
  region.numberX = GetNextInt();
  region.numberY = GetNextInt();
  region.numberSize = GetNextInt();
  const std::span<const uint8_t> points = ParseRegionPoints();
  const std::span<const uint8_t> triangles = ParseRegionTriangles(id);
  const auto room = file.AddRegion(region, points.size() / 8, triangles.size() / 4);
  ReadList(points, room.points);
  ReadList(triangles, room.triangles);
  const auto pointCount = static_cast<uint32_t>(room.points.size());
  if (AnyIndexOutside(room.triangles, pointCount))
    Fail("Region " + std::to_string(id) + " has a triangle index outside its " + std::to_string(pointCount) +
         " points");
  if (AnyPointNotFinite(room.points)) Fail("Region " + std::to_string(id) + " has a point that is not a finite number");
}

// The point list's bytes, P pairs of reals after the count P.
std::span<const uint8_t> LevelFileLoader::LoadWorker::ParseRegionPoints() {
  const int32_t count = GetNextInt();
  RequireCount(count, "point");
  Need(size_t(count) * 8);
  const auto bytes = std::span(levelFileBytes).subspan(byteIndex, size_t(count) * 8);
  byteIndex += bytes.size();
  return bytes;
}

// The index list's bytes, T integers after the count T.
std::span<const uint8_t> LevelFileLoader::LoadWorker::ParseRegionTriangles(int32_t id) {
  const int32_t count = GetNextInt();
  RequireCount(count, "index");
  if (count % 3 != 0)
    Fail("Region " + std::to_string(id) + " has " + std::to_string(count) + " indices, not a multiple of 3");
  Need(size_t(count) * 4);
  const auto bytes = std::span(levelFileBytes).subspan(byteIndex, size_t(count) * 4);
  byteIndex += bytes.size();
  return bytes;
}

}  // namespace Plumwick::PictureColoring
