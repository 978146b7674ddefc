#pragma once
// What the print tests have in common: a fake `lp` first on PATH that records its arguments
// and keeps a copy of the page it was given, and a printed PDF turned back into pixels by
// poppler (pdftoppm, pdfinfo) to see what the paper would show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Png.h"
#include "platform/ProgramLauncher.h"
#include "share/PrintPage.h"
#include "share/ShareTestSupport.h"
#include "support/TestPaths.h"

namespace printtest {

namespace fs = std::filesystem;

// `lp` as a shell script: `behaviour` runs first (a sleep, a refusal with `exit 1`), then
// the arguments go one per line to lp.args and the last one, the page, is copied to lp.pdf.
class FakeLp {
 public:
  explicit FakeLp(const std::string& behaviour = "")
      : path_("PATH", (dir_.str() + ":/usr/bin:/bin").c_str()) {
    const fs::path script = dir_.path() / "lp";
    sharetest::WriteFile(script, "#!/bin/sh\n" + behaviour + "\nfor a in \"$@\"; do last=\"$a\"; done\n"
                                 "cp \"$last\" \"$0.pdf\"\n"
                                 "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.part\"\n"
                                 "mv \"$0.args.part\" \"$0.args\"\n");
    fs::permissions(script, fs::perms::owner_all);
  }
  // The arguments of the job, once it was given (waited for a few seconds).
  std::optional<std::vector<std::string>> Arguments() const {
    const auto text = sharetest::AwaitFile(dir_.path() / "lp.args");
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  bool Ran() const { return fs::exists(dir_.path() / "lp.args"); }
  fs::path page() const { return dir_.path() / "lp.pdf"; }
  fs::path folder() const { return dir_.path(); }

 private:
  testsupport::TempDir dir_;
  sharetest::ScopedEnv path_;
};

inline bool HavePoppler() {
  return !Plumwick::ProgramLauncher::Resolve("pdftoppm").empty() && !Plumwick::ProgramLauncher::Resolve("pdfinfo").empty();
}

// What pdfinfo says of the file; a PDF it had to repair says "Syntax Error" there.
inline std::string PdfInfo(const fs::path& pdf) {
  std::string said;
  Plumwick::ProgramLauncher::Run({"pdfinfo", pdf.string()}, Plumwick::ProgramLauncher::RunLimit, nullptr, &said);
  return said;
}

// The page as paper shows it, `dpi` pixels to the inch (row 0 at the bottom, as every Image).
inline engine::Image Rendered(const fs::path& pdf, int dpi = 36) {
  testsupport::TempDir out;
  const fs::path prefix = out.path() / "page";
  engine::Image page;
  if (Plumwick::ProgramLauncher::Run({"pdftoppm", "-r", std::to_string(dpi), "-png", "-singlefile", pdf.string(), prefix.string()}) != 0)
    return page;
  const auto bytes = sharetest::ReadFile(prefix.string() + ".png");
  if (bytes) engine::DecodePng(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), page);
  return page;
}

// The smallest rectangle holding every texel darker than `level` in all three channels.
inline engine::RectInt DarkBounds(const engine::Image& image, int level = 128) {
  int minX = image.width(), minY = image.height(), maxX = -1, maxY = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const engine::Color32 c = image.GetPixel(x, y);
      if (c.r >= level || c.g >= level || c.b >= level) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  if (maxX < 0) return {};
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// The mean colour of each cell of a grid laid over a rectangle of the image.
inline std::vector<engine::Color32> Cells(const engine::Image& image, engine::RectInt area, int n = 8) {
  std::vector<engine::Color32> cells;
  for (int cy = 0; cy < n; ++cy)
    for (int cx = 0; cx < n; ++cx) {
      long sum[3] = {};
      long count = 0;
      for (int y = area.y + area.height * cy / n; y < area.y + area.height * (cy + 1) / n; ++y)
        for (int x = area.x + area.width * cx / n; x < area.x + area.width * (cx + 1) / n; ++x, ++count) {
          const engine::Color32 c = image.GetPixel(x, y);
          sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
        }
      count = std::max(count, 1L);
      cells.push_back({static_cast<uint8_t>(sum[0] / count), static_cast<uint8_t>(sum[1] / count),
                       static_cast<uint8_t>(sum[2] / count), 255});
    }
  return cells;
}

// Where a picture of this size lies on a rendered page, a pixel inside its edges.
inline engine::RectInt PictureOnPage(const engine::Image& page, int width, int height) {
  const Plumwick::PrintPage::Layout layout = Plumwick::PrintPage::Fit(width, height);
  const float scale = static_cast<float>(page.width()) / layout.page.x;
  return {static_cast<int>(layout.picture.x * scale) + 1, static_cast<int>(layout.picture.y * scale) + 1,
          static_cast<int>(layout.picture.width * scale) - 2, static_cast<int>(layout.picture.height * scale) - 2};
}

// How far, on average over a grid of cells, the picture on the page is from the picture
// (sum of the three channels' differences): small only when the page shows this picture
// where it belongs, the right way up.
inline long DifferenceFromPicture(const engine::Image& page, const engine::Image& picture) {
  const auto printed = Cells(page, PictureOnPage(page, picture.width(), picture.height()));
  const auto painted = Cells(picture, {0, 0, picture.width(), picture.height()});
  long difference = 0;
  for (size_t i = 0; i < printed.size(); ++i)
    difference += std::abs(printed[i].r - painted[i].r) + std::abs(printed[i].g - painted[i].g) +
                  std::abs(printed[i].b - painted[i].b);
  return difference / static_cast<long>(printed.size());
}

}  // namespace printtest
