// leveltool: turns one of our pictures into a color-by-number level.
//
//   leveltool --id ID --resource-path levels/ID --colors COLORS.png --lines LINES.png
//             --geometry OUT_bytes --descriptor OUT [--min-region PIXELS] [--max-colors N]
//
// COLORS.png is the picture in colour, LINES.png the same picture with white fills (its dark
// pixels are the outline). Regions come from the outline, colours from the coloured picture.
// --min-region is the smallest region to colour in a level 1024 pixels wide (scaled to the
// picture's width); a picture with a smaller one is refused. The report line gives the
// region count, the smallest region to colour and the colour count of the level written.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "LevelBuilder.h"
#include "PngImage.h"
#include "RegionRules.h"
#include "colorbynumber/levels/LevelFileWriter.h"
#include "engine/core/NumberText.h"

namespace {
using Plumwick::PictureColoring::LevelFileData;

std::map<std::string, std::string> ParseArguments(int argc, char** argv) {
  std::map<std::string, std::string> args{{"--min-region", std::to_string(leveltool::SmallestRegionAtReference)}, {"--max-colors", "16"}};
  for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
  for (const char* required : {"--id", "--resource-path", "--colors", "--lines", "--geometry", "--descriptor"})
    if (!args.contains(required)) throw std::runtime_error(std::string("missing ") + required);
  return args;
}

// A whole number option within limits, or an error naming them.
int WholeOption(const std::map<std::string, std::string>& args, const std::string& name, engine::NumberLimits limits) {
  const auto value = engine::ReadNumber(args.at(name), limits);
  if (!value) throw std::runtime_error(name + " wants " + engine::DescribeLimits(limits));
  return static_cast<int>(*value);
}

void WriteFile(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  std::string id;
  try {
    const auto args = ParseArguments(argc, argv);
    id = args.at("--id");
    const LevelFileData level = leveltool::BuildLevel(
        leveltool::PngImage::Load(args.at("--lines")), leveltool::PngImage::Load(args.at("--colors")),
        WholeOption(args, "--min-region", {1, 1e9, true}), WholeOption(args, "--max-colors", {1, LevelFileData::MaxColors, true}));
    const auto bytes = Plumwick::PictureColoring::LevelFileWriter::Write(level);
    WriteFile(args.at("--geometry"), bytes.data(), bytes.size());
    const std::string descriptor = args.at("--id") + "\n" + args.at("--resource-path");
    WriteFile(args.at("--descriptor"), descriptor.data(), descriptor.size());
    size_t triangles = 0, colourable = 0;
    double smallest = 0;
    for (const auto& region : level.regions) {
      triangles += region.triangles.size() / 3;
      if (region.colorIndex < 0) continue;
      const double area = region.Area();
      smallest = colourable++ == 0 ? area : std::min(smallest, area);
    }
    std::printf("%s: %dx%d, %zu regions (%zu to colour, the smallest %.0f pixels), %zu colours, %zu triangles, %zu bytes\n",
                args.at("--id").c_str(), level.imageWidth, level.imageHeight, level.regions.size(), colourable, smallest,
                level.colors.size(), triangles, bytes.size());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "leveltool: %s%s\n", id.empty() ? "" : (id + ": ").c_str(), e.what());
    return 1;
  }
}
