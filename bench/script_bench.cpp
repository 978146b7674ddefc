// App-script parsing of its longest lines: an object name of many words before the numbers
// that end it (tap-in A B C ... 0.5 0.5). The time must grow linearly with the line
// (Complexity reports the fit); a line past 4096 characters is refused without being split.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Script.h"

namespace {

std::string LongTapIn(int words) {
  std::string line = "tap-in";
  for (int i = 0; i < words; ++i) line += " w";
  return line + " 0.5 0.5\n";
}

void BM_ParseLongObjectLine(benchmark::State& state) {
  const std::string text = LongTapIn(static_cast<int>(state.range(0)));
  std::string error;
  for (auto _ : state) {
    auto script = engine::Script::Parse(text, error);
    if (!script) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(script);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseLongObjectLine)->RangeMultiplier(2)->Range(64, 2036)->Complexity(benchmark::oN);

void BM_RefuseMegabyteLine(benchmark::State& state) {
  const std::string text = LongTapIn(512 * 1024);
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(engine::Script::Parse(text, error));
}
BENCHMARK(BM_RefuseMegabyteLine);

}  // namespace

BENCHMARK_MAIN();
