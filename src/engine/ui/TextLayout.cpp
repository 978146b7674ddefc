/*
 * Splits text into lines of byte ranges with measured pixel widths. Layout cuts the text at
 * newlines and hands each paragraph to LineBreaker, which wraps greedily at spaces and cuts a word
 * only when it is too wide for a line of its own. The overall size is then taken from the
 * collected lines.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/FontRasterizer.h"

namespace engine::ui {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; skipping them keeps a cut from splitting a
// character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t NextCodepoint(std::string_view s, size_t i) {
  ++i;
  while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

size_t TrimEnd(std::string_view s, size_t begin, size_t end) {
  while (end > begin && s[end - 1] == ' ') --end;
  return end;
}

// Holds references and a view into Layout's arguments, so it must not outlive them.
class LineBreaker {
 public:
  LineBreaker(const Font& font, int px, std::string_view text, int maxWidth, std::vector<TextLine>& lines)
      : font_(font), px_(px), text_(text), maxWidth_(maxWidth), lines_(lines) {}

  // One paragraph (no '\n' inside).
  void Paragraph(size_t begin, size_t end) {
    // An empty paragraph still emits a line, which is how blank lines keep their height.
    if (maxWidth_ < 0 || begin == end) {
      Emit(begin, end);
      return;
    }
    size_t lineStart = begin, pos = begin;
    while (pos < end) {
      size_t wordEnd = pos;
      while (wordEnd < end && text_[wordEnd] == ' ') ++wordEnd;
      while (wordEnd < end && text_[wordEnd] != ' ') ++wordEnd;
      // Measures the whole line so far rather than adding word widths, and ignores trailing
      // spaces. With room for three equal-width characters, "aa bb" fails at "bb", emits "aa" and
      // restarts after the space.
      if (Width(lineStart, TrimEnd(text_, lineStart, wordEnd)) <= maxWidth_) {
        pos = wordEnd;
        continue;
      }
      if (pos > lineStart) {  // the word starts a new line
        Emit(lineStart, pos);
        lineStart = pos;
        while (lineStart < end && text_[lineStart] == ' ') ++lineStart;
        pos = lineStart;
        continue;
      }
      // Reached only when the word already starts the line. The rest of it becomes the next line's
      // start, and later words may follow it there.
      pos = lineStart = BreakLongWord(lineStart, wordEnd);
      brokeWord_ = true;
    }
    if (lineStart < end) Emit(lineStart, end);
  }
  bool brokeWord() const { return brokeWord_; }

 private:
  int Width(size_t begin, size_t end) const {
    return FontRasterizer::Current().MeasureWidth(font_, px_, text_.substr(begin, end - begin));
  }
  void Emit(size_t begin, size_t end) {
    end = TrimEnd(text_, begin, end);
    lines_.push_back({begin, end, Width(begin, end)});
  }
  // Emits the longest start of a word too wide for a line (at least one character);
  // returns where the rest starts.
  size_t BreakLongWord(size_t begin, size_t end) {
    // Taking one character even if it is too wide guarantees progress; otherwise Paragraph would
    // loop forever.
    size_t cut = std::min(NextCodepoint(text_, begin), end);
    while (cut < end) {
      const size_t next = std::min(NextCodepoint(text_, cut), end);
      if (Width(begin, next) > maxWidth_) break;
      cut = next;
    }
    Emit(begin, cut);
    return cut;
  }

  const Font& font_;
  int px_;
  std::string_view text_;
  int maxWidth_;
  std::vector<TextLine>& lines_;
  bool brokeWord_ = false;
};

}  // namespace

void TextLayout::Layout(const Font& font, int pixelSize, std::string_view text, int maxWidth, float lineSpacing,
                        TextLayoutResult& out) {
  // Callers such as Text::FitSize reuse one result for several sizes, and the breaker only
  // appends.
  out.lines.clear();
  const FontMetrics m = FontRasterizer::Current().Metrics(font, pixelSize);
  out.lineSkip = m.lineSkip;
  out.lineHeight = static_cast<int>(std::lround(m.lineSkip * lineSpacing));
  LineBreaker breaker(font, pixelSize, text, maxWidth, out.lines);
  size_t start = 0;
  // Text ending in a newline gets a final empty line, and empty text gets one line.
  while (true) {
    const size_t nl = text.find('\n', start);
    const size_t end = nl == std::string_view::npos ? text.size() : nl;
    breaker.Paragraph(start, end);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  out.brokeWord = breaker.brokeWord();
  out.width = 0;
  for (const TextLine& l : out.lines) out.width = std::max(out.width, l.width);
  out.height = out.HeightOf(static_cast<int>(out.lines.size()));
}

}  // namespace engine::ui
