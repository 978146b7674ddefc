#pragma once
// The options every benchmark that runs the whole app starts it with: headless at 720 x 1280,
// a fixed step, the built content, no ads, quiet.
#include <string>

#include "app/App.h"

inline Plumwick::AppOptions BenchAppOptions(const std::string& scene, const std::string& dataDir) {
  Plumwick::AppOptions options;
  options.headless = true;
  options.width = 720;
  options.height = 1280;
  options.dataDir = dataDir;
  options.assetsDir = PLUMWICK_BENCH_ASSETS;
  options.scene = scene;
  options.fixedDt = 0.02f;
  options.ads = "off";
  options.logLevel = "error";
  return options;
}
