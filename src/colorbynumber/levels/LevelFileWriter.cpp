/*
 * Turns a level's geometry into a byte list: picture size, palette, then one record per region,
 * all through ByteSink. The order of the writes is the format, so any change here needs the same
 * change in LoadWorker's parse. Region ids, colour alpha and the colourable count are not written,
 * because the parse derives or fixes them.
 */
#include "colorbynumber/levels/LevelFileWriter.h"

#include <bit>
#include <cmath>

namespace Plumwick::PictureColoring {
namespace {
class ByteSink {
 public:
  explicit ByteSink(std::vector<uint8_t>& out) : out_(out) {}
  void Int(int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    // Lowest byte first on any machine: 258 becomes 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<uint8_t>(v >> shift));
  }
  void Float(float value) { Int(std::bit_cast<int32_t>(value)); }
  // Rounds rather than truncates, so that a channel read as n / 255 is written as n again.
  void Channel(float value) { Int(static_cast<int32_t>(std::lround(value * 255.f))); }

 private:
  std::vector<uint8_t>& out_;
};

void WriteRegion(ByteSink& sink, const Region& region) {
  sink.Int(region.colorIndex);
  sink.Int(region.bounds.minX);
  sink.Int(region.bounds.minY);
  // The parse takes the last column as left + width - 1: left 10 and width 5 end at 14.
  sink.Int(static_cast<int32_t>(region.bounds.Width()));
  sink.Int(static_cast<int32_t>(region.bounds.Height()));
  sink.Int(region.numberX);
  sink.Int(region.numberY);
  sink.Int(region.numberSize);
  sink.Int(static_cast<int32_t>(region.points.size()));
  for (const auto& p : region.points) {
    sink.Float(p.x);
    sink.Float(p.y);
  }
  sink.Int(static_cast<int32_t>(region.triangles.size()));
  for (int32_t index : region.triangles) sink.Int(index);
}
}  // namespace

std::vector<uint8_t> LevelFileWriter::Write(const LevelFileData& level) {
  std::vector<uint8_t> out;
  ByteSink sink(out);
  sink.Int(level.imageWidth);
  sink.Int(level.imageHeight);
  sink.Int(static_cast<int32_t>(level.colors.size()));
  for (const auto& c : level.colors) {
    sink.Channel(c.r);
    sink.Channel(c.g);
    sink.Channel(c.b);
  }
  sink.Int(static_cast<int32_t>(level.regions.size()));
  for (const auto& region : level.regions) WriteRegion(sink, region);
  return out;
}

}  // namespace Plumwick::PictureColoring
