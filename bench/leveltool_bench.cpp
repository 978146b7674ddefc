// The level tool on outside pictures of many regions, each of its own colour: the colour
// merge alone and the whole level build, for 720 to 5000 regions. The merge once grew with
// the cube of the region count (2820 regions: about 22 s); Complexity reports the fit now.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <random>

#include "LevelBuilder.h"
#include "MergeColors.h"

namespace {

using leveltool::PngImage;
using leveltool::Rgba;

Rgba RandomColour(std::mt19937& random) {
  std::uniform_int_distribution<int> channel(0, 255);
  return {static_cast<uint8_t>(channel(random)), static_cast<uint8_t>(channel(random)),
          static_cast<uint8_t>(channel(random)), 255};
}

void BM_MergeColors(benchmark::State& state) {
  std::mt19937 random(3);
  std::uniform_int_distribution<long> pixels(50, 5000);
  std::map<uint32_t, long> area;
  while (static_cast<long>(area.size()) < state.range(0)) area.emplace(RandomColour(random).Key(), pixels(random));
  for (auto _ : state) benchmark::DoNotOptimize(leveltool::MergeColors(area, 16));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MergeColors)->Arg(720)->Arg(1950)->Arg(2820)->Arg(5000)->Complexity()->Unit(benchmark::kMillisecond);

// A square grid of cells 12 pixels across, each a region of a colour of its own.
void BM_BuildLevel(benchmark::State& state) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(state.range(0))))), cell = 12;
  std::mt19937 random(5);
  std::vector<Rgba> colours;
  for (int i = 0; i < side * side; ++i) colours.push_back(RandomColour(random));
  PngImage lines, painted;
  lines.width = lines.height = painted.width = painted.height = side * cell;
  for (int y = 0; y < side * cell; ++y)
    for (int x = 0; x < side * cell; ++x) {
      const bool line = x % cell == 0 || y % cell == 0;
      lines.pixels.push_back(line ? Rgba{20, 20, 20, 255} : Rgba{255, 255, 255, 255});
      painted.pixels.push_back(line ? Rgba{20, 20, 20, 255} : colours[static_cast<size_t>(y / cell * side + x / cell)]);
    }
  for (auto _ : state) benchmark::DoNotOptimize(leveltool::BuildLevel(lines, painted, 113, 16));
}
BENCHMARK(BM_BuildLevel)->Arg(720)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
