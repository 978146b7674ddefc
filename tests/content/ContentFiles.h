#pragma once
// Reading the built content folder in the content tests: PNGs, WAV headers and the outline
// regions that the paint bucket will find.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Png.h"
#include "support/TestPaths.h"

namespace contenttest {

inline std::string AssetPath(const std::string& relative) {
  return (testsupport::AssetsDir() / relative).string();
}

// The decoded picture, or an empty image when the file is missing or unreadable.
inline engine::Image LoadPng(const std::string& relative) {
  engine::Image image;
  if (auto bytes = engine::Files::ReadAllBytes(AssetPath(relative))) {
    engine::DecodePng(*bytes, image);
  }
  return image;
}

// Same rule as the paint mode's outline test: a texel is outline when R, G and B are all
// below the tolerance.
inline constexpr int kOutlineTolerance = 60;
inline bool IsOutline(engine::Color32 c) {
  return c.r < kOutlineTolerance && c.g < kOutlineTolerance && c.b < kOutlineTolerance;
}

struct RegionStats {
  int regions = 0;          // regions of at least the minimum area
  double cornerShare = 0;   // share of the picture covered by the region at texel (1, 1)
  // Worst region for colour mixing: texels away from the lines whose colour differs from the
  // region's main colour. Fills change colour only at lines, so a gap in a line shows up here.
  size_t worstStrayTexels = 0;
};

// Texels of a region that are not within two texels of a line, where the fill is unblended.
inline std::vector<bool> AwayFromLines(const engine::Image& image) {
  const int w = image.width(), h = image.height();
  std::vector<bool> near(image.texelCount());
  for (size_t i = 0; i < near.size(); ++i) near[i] = IsOutline(image.pixels()[i]);
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<bool> grown = near;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (!near[image.Index(x, y)]) continue;
        if (x > 0) grown[image.Index(x - 1, y)] = true;
        if (x + 1 < w) grown[image.Index(x + 1, y)] = true;
        if (y > 0) grown[image.Index(x, y - 1)] = true;
        if (y + 1 < h) grown[image.Index(x, y + 1)] = true;
      }
    }
    near.swap(grown);
  }
  near.flip();
  return near;
}

inline void AddColourMix(const engine::Image& image, const std::vector<size_t>& region,
                         const std::vector<bool>& away, RegionStats& stats) {
  std::vector<size_t> bins(4096, 0);
  size_t counted = 0;
  for (size_t i : region) {
    if (!away[i]) continue;
    const engine::Color32 c = image.pixels()[i];
    ++bins[(c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4)];
    ++counted;
  }
  const size_t stray = counted - *std::max_element(bins.begin(), bins.end());
  stats.worstStrayTexels = std::max(stats.worstStrayTexels, stray);
}

// Labels every 4-connected region of non-outline texels.
inline RegionStats MeasureRegions(const engine::Image& image, int minArea) {
  const int w = image.width(), h = image.height();
  const std::vector<bool> away = AwayFromLines(image);
  std::vector<bool> seen(image.texelCount());
  std::vector<size_t> stack, region;
  RegionStats stats;
  for (size_t seed = 0; seed < seen.size(); ++seed) {
    if (seen[seed] || IsOutline(image.pixels()[seed])) continue;
    seen[seed] = true;
    stack.assign(1, seed);
    region.clear();
    while (!stack.empty()) {
      const size_t i = stack.back();
      stack.pop_back();
      region.push_back(i);
      const int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
      const std::pair<int, int> around[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (auto [nx, ny] : around) {
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        const size_t j = image.Index(nx, ny);
        if (!seen[j] && !IsOutline(image.pixels()[j])) {
          seen[j] = true;
          stack.push_back(j);
        }
      }
    }
    if (region.size() >= static_cast<size_t>(minArea)) ++stats.regions;
    if (std::find(region.begin(), region.end(), image.Index(1, 1)) != region.end()) {
      stats.cornerShare = static_cast<double>(region.size()) / static_cast<double>(seen.size());
    }
    AddColourMix(image, region, away, stats);
  }
  return stats;
}

struct WavInfo {
  uint16_t format = 0, channels = 0, bitsPerSample = 0;
  uint32_t sampleRate = 0;
  std::vector<int16_t> samples;
};

// Parses a canonical RIFF/WAVE file; nothing when the file is missing or not WAVE.
inline std::optional<WavInfo> LoadWav(const std::string& relative) {
  auto bytes = engine::Files::ReadAllBytes(AssetPath(relative));
  if (!bytes || bytes->size() < 12) return std::nullopt;
  const std::vector<uint8_t>& b = *bytes;
  auto u16 = [&](size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); };
  auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | u16(at + 2) << 16); };
  if (std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    return std::nullopt;
  }
  WavInfo info;
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.begin() + at, b.begin() + at + 4);
    const uint32_t size = u32(at + 4);
    const size_t body = at + 8;
    if (body + size > b.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      info.format = u16(body);
      info.channels = u16(body + 2);
      info.sampleRate = u32(body + 4);
      info.bitsPerSample = u16(body + 14);
    } else if (id == "data") {
      for (size_t i = body; i + 1 < body + size; i += 2) {
        info.samples.push_back(static_cast<int16_t>(u16(i)));
      }
    }
    at = body + size + (size & 1u);
  }
  return info;
}

}  // namespace contenttest
