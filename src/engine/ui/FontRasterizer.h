#pragma once
// The seam to the font library (SDL_ttf in backend/sdl): metrics, measuring and rendering of
// one line of UTF-8 text at a pixel size. The app installs one (SDL_ttf's) before its
// first text; until then Current() finds no fonts, so text draws nothing rather than fail.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine::ui {

class Font;

struct FontMetrics {
  int ascent = 0;    // pixels above the baseline
  int descent = 0;   // pixels below it (positive)
  int lineSkip = 0;  // baseline to baseline
};

class FontRasterizer {
 public:
  virtual ~FontRasterizer() = default;
  // A font file of the family through the system's font lookup; empty when it has none.
  virtual std::string FindFamily(std::string_view family, bool bold) = 0;
  virtual FontMetrics Metrics(const Font& font, int pixelSize) = 0;
  virtual int MeasureWidth(const Font& font, int pixelSize, std::string_view utf8) = 0;
  // White text with coverage in alpha, row 0 at the bottom, one line high (lineSkip may be
  // taller); empty when the font cannot be opened or the text is empty.
  virtual Image Render(const Font& font, int pixelSize, std::string_view utf8) = 0;
  // Whether the font has a glyph of its own for every character of the text.
  virtual bool Covers(const Font& font, std::string_view utf8) = 0;

  static FontRasterizer& Current();
  static void SetCurrent(std::unique_ptr<FontRasterizer> rasterizer);
};

}  // namespace engine::ui
