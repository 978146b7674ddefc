// Laying out a printed page, the worker's part between the grown-up gate and `lp`: the
// lines-only page of a catalog picture, and the one-page PDF of a 1024 x 1024 picture.
#include <benchmark/benchmark.h>

#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Png.h"
#include "share/PrintPage.h"

namespace {

const engine::Image& CatalogPicture() {
  static const engine::Image picture = [] {
    engine::Image image;
    const auto bytes = engine::Files::ReadAllBytes(PLUMWICK_BENCH_ASSETS "/pictures/full/full_00.png");
    if (bytes) engine::DecodePng(*bytes, image);
    return image;
  }();
  return picture;
}

void BM_OutlinePage(benchmark::State& state) {
  const engine::Image& picture = CatalogPicture();
  if (picture.empty()) state.SkipWithError("no catalog picture");
  for (auto _ : state) benchmark::DoNotOptimize(Plumwick::PrintPage::Outline(picture));
}
BENCHMARK(BM_OutlinePage)->Unit(benchmark::kMillisecond);

void BM_PagePdf(benchmark::State& state) {
  const engine::Image& picture = CatalogPicture();
  if (picture.empty()) state.SkipWithError("no catalog picture");
  size_t bytes = 0;
  for (auto _ : state) {
    const auto pdf = Plumwick::PrintPage::Pdf(picture);
    bytes = pdf.size();
    benchmark::DoNotOptimize(pdf.data());
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PagePdf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
