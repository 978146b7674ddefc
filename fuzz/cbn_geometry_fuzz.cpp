// The level geometry parser reading arbitrary bytes: it either fails with an error and no
// geometry, or gives geometry whose every index is inside its region's points, which a tap
// test and a second write-and-parse then use.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "colorbynumber/levels/LevelFileLoader.h"
#include "colorbynumber/levels/LevelFileWriter.h"

using Plumwick::PictureColoring::LevelFileData;
using Plumwick::PictureColoring::LevelFileLoader;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckGeometry(const LevelFileData& file) {
  int32_t colorable = 0;
  for (size_t i = 0; i < file.regions.size(); ++i) {
    const auto& region = file.regions[i];
    Check(region.id == static_cast<int32_t>(i));
    Check(region.triangles.size() % 3 == 0);
    for (int32_t index : region.triangles) Check(index >= 0 && static_cast<size_t>(index) < region.points.size());
    colorable += region.colorIndex >= 0;
    region.ContainsPixel(region.numberX, region.numberY);
    region.ContainsPixel(region.bounds.minX, region.bounds.maxY);
  }
  Check(colorable == file.colorableRegionCount);
}

std::shared_ptr<LevelFileLoader::LoadWorker> Parse(std::vector<uint8_t> bytes) {
  auto worker = std::make_shared<LevelFileLoader::LoadWorker>(std::move(bytes));
  worker->Run();
  Check(static_cast<bool>(worker->data) == worker->error.empty());
  return worker;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto worker = Parse(std::vector<uint8_t>(data, data + size));
  if (!worker->data) return 0;
  CheckGeometry(*worker->data);
  const auto again = Parse(Plumwick::PictureColoring::LevelFileWriter::Write(*worker->data));
  Check(again->data && again->data->regions.size() == worker->data->regions.size());
  return 0;
}
