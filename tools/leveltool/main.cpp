// leveltool: turns one of our pictures into a color-by-number level.
//
//   leveltool --id ID --resource-path levels/ID --colors COLORS.png --lines LINES.png
//             --geometry OUT_bytes --descriptor OUT [--min-region PIXELS] [--max-colors N]
//
// COLORS.png is the picture in colour, LINES.png the same picture with white fills (its dark
// pixels are the outline). Regions come from the outline, colours from the coloured picture.
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "NumberAnchors.h"
#include "PngImage.h"
#include "RegionColors.h"
#include "RegionMap.h"
#include "RegionMesher.h"
#include "colorbynumber/levels/LevelFileWriter.h"

namespace {
using Plumwick::PictureColoring::LevelFileData;

std::map<std::string, std::string> ParseArguments(int argc, char** argv) {
  std::map<std::string, std::string> args{{"--min-region", "24"}, {"--max-colors", "16"}};
  for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
  for (const char* required : {"--id", "--resource-path", "--colors", "--lines", "--geometry", "--descriptor"})
    if (!args.contains(required)) throw std::runtime_error(std::string("missing ") + required);
  return args;
}

void WriteFile(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) throw std::runtime_error("cannot write " + path);
}

LevelFileData BuildLevel(const std::map<std::string, std::string>& args) {
  const auto lines = leveltool::PngImage::Load(args.at("--lines"));
  const auto colors = leveltool::PngImage::Load(args.at("--colors"));
  const auto map = leveltool::RegionMap::FromLines(lines, std::stoi(args.at("--min-region")));
  const auto coloring = leveltool::RegionColors::From(map, colors, std::stoi(args.at("--max-colors")));
  LevelFileData level;
  level.imageWidth = map.width;
  level.imageHeight = map.height;
  for (const auto& c : coloring.palette) level.colors.emplace_back(c.r / 255.f, c.g / 255.f, c.b / 255.f, 1.f);
  leveltool::MeshRegions(map, level);
  leveltool::PlaceNumbers(map, level.regions);
  for (auto& region : level.regions) region.colorIndex = coloring.colorIndex[region.id];
  return level;
}
}  // namespace

int main(int argc, char** argv) {
  try {
    const auto args = ParseArguments(argc, argv);
    const LevelFileData level = BuildLevel(args);
    const auto bytes = Plumwick::PictureColoring::LevelFileWriter::Write(level);
    WriteFile(args.at("--geometry"), bytes.data(), bytes.size());
    const std::string descriptor = args.at("--id") + "\n" + args.at("--resource-path");
    WriteFile(args.at("--descriptor"), descriptor.data(), descriptor.size());
    size_t triangles = 0;
    for (const auto& region : level.regions) triangles += region.triangles.size() / 3;
    std::printf("%s: %dx%d, %zu regions, %zu colours, %zu triangles, %zu bytes\n", args.at("--id").c_str(),
                level.imageWidth, level.imageHeight, level.regions.size(), level.colors.size(), triangles,
                bytes.size());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "leveltool: %s\n", e.what());
    return 1;
  }
}
