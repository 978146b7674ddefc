#pragma once
// Breaks a text into lines for a font at a pixel size: at '\n' always, and, with a maximum
// width, at spaces (or inside a word too long for a line, between characters) so that no
// line is wider. Sizes are in pixels.
#include <string_view>
#include <vector>

namespace engine::ui {

class Font;

struct TextLine {
  size_t begin = 0, end = 0;  // byte range in the text, trailing spaces excluded
  int width = 0;
};

struct TextLayoutResult {
  std::vector<TextLine> lines;
  int width = 0;       // widest line
  int height = 0;      // all lines
  int lineHeight = 0;  // baseline to baseline, with the line spacing
  int lineSkip = 0;    // the font's own
  bool brokeWord = false;  // a word too wide for a line was cut between its characters

  // Height of the first n lines.
  int HeightOf(int n) const { return n <= 0 ? 0 : lineSkip + (n - 1) * lineHeight; }
};

class TextLayout {
 public:
  // maxWidth < 0: no wrapping.
  static void Layout(const Font& font, int pixelSize, std::string_view text, int maxWidth, float lineSpacing,
                     TextLayoutResult& out);
};

}  // namespace engine::ui
