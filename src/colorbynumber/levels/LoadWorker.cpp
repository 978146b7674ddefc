#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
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

template <class T>
void ReadList(const uint8_t* from, size_t count, std::vector<T>& out) {
  if constexpr (std::endian::native == std::endian::little && std::is_same_v<T, int32_t>) {
    out.resize(count);  // a memset and a memcpy beat a value-by-value copy
    if (count > 0) std::memcpy(out.data(), from, count * sizeof(T));
  } else {
    out.assign(ValueReader<T>(from), ValueReader<T>(from + count * sizeof(T)));
  }
}

// The largest value read as unsigned (a negative index counts as huge); eight independent
// lanes, so the loop is not one long chain of comparisons.
uint32_t LargestUnsigned(const std::vector<int32_t>& values) {
  uint32_t lanes[8] = {};
  size_t i = 0;
  for (; i + 8 <= values.size(); i += 8)
    for (size_t k = 0; k < 8; ++k) {
      const auto v = static_cast<uint32_t>(values[i + k]);
      lanes[k] = v > lanes[k] ? v : lanes[k];
    }
  uint32_t largest = 0;
  for (; i < values.size(); ++i) largest = std::max(largest, static_cast<uint32_t>(values[i]));
  for (uint32_t lane : lanes) largest = std::max(largest, lane);
  return largest;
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
  if (bytes > levelFileBytes.size() - byteIndex)
    Fail("Level file is truncated: " + std::to_string(bytes) + " more bytes needed at byte " +
         std::to_string(byteIndex) + " of " + std::to_string(levelFileBytes.size()));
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
  if (Stopping()) return;
  ParseColors(file);
  if (Stopping()) return;
  ParseRegions(file);
}

void LevelFileLoader::LoadWorker::ParseColors(LevelFileData& file) {
  const int32_t count = GetNextInt();
  RequireCount(count, "colour");
  Need(size_t(count) * 12);
  file.colors.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    if (Stopping()) return;
    const int32_t r = GetNextInt(), g = GetNextInt(), b = GetNextInt();
    file.colors.emplace_back(r / 255.f, g / 255.f, b / 255.f, 1.f);
  }
}

void LevelFileLoader::LoadWorker::ParseRegions(LevelFileData& file) {
  const int32_t count = GetNextInt();
  RequireCount(count, "region");
  Need(size_t(count) * MinRegionRecordBytes);
  file.regions.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    if (Stopping()) return;
    file.regions.push_back(ParseRegion(i));
    if (file.regions.back().colorIndex >= 0) ++file.colorableRegionCount;
  }
}

Region LevelFileLoader::LoadWorker::ParseRegion(int32_t id) {
  Region region;
  region.id = id;
  region.colorIndex = GetNextInt();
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
  ParseRegionPoints(region);
  ParseRegionTriangles(region);
  return region;
}

void LevelFileLoader::LoadWorker::ParseRegionPoints(Region& region) {
  const int32_t count = GetNextInt();
  RequireCount(count, "point");
  Need(size_t(count) * 8);
  ReadList(levelFileBytes.data() + byteIndex, size_t(count), region.points);
  byteIndex += size_t(count) * 8;
}

void LevelFileLoader::LoadWorker::ParseRegionTriangles(Region& region) {
  const int32_t count = GetNextInt();
  RequireCount(count, "index");
  if (count % 3 != 0)
    Fail("Region " + std::to_string(region.id) + " has " + std::to_string(count) +
         " indices, not a multiple of 3");
  Need(size_t(count) * 4);
  ReadList(levelFileBytes.data() + byteIndex, size_t(count), region.triangles);
  byteIndex += size_t(count) * 4;
  const auto pointCount = static_cast<uint32_t>(region.points.size());
  if (count > 0 && LargestUnsigned(region.triangles) >= pointCount)
    Fail("Region " + std::to_string(region.id) + " has a triangle index outside its " +
         std::to_string(pointCount) + " points");
}

}  // namespace Plumwick::PictureColoring
