/*
 * Draws a string as one textured quad whose pixels come from a block in the shared atlas. Setters
 * mark the graphic dirty when a value really changes. PopulateMesh then picks a pixel size with
 * FitSize, drops lines that don't fit, gets or renders the block and places the quad by alignment.
 * It records the scale and atlas generation it used, which MeshOutdated compares with the current
 * ones. Layout works in whole pixels and rectangles in canvas units, so values are multiplied by
 * the scale on the way in and divided by it on the way out.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontRasterizer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {
namespace {

// Holds what the block's pixels depend on, so equal texts share one block. Colour and vertical
// alignment are left out because they only affect the quad. The text comes last, so a '|' inside
// it can't be mistaken for a separator.
std::string BlockKey(const Font& font, int px, int maxWidth, TextAnchor alignment, float spacing, int lines,
                     const std::string& text) {
  return std::to_string(font.id()) + '|' + std::to_string(px) + '|' + std::to_string(maxWidth) + '|' +
         std::to_string(static_cast<int>(AnchorAcross(alignment) * 2)) + '|' + std::to_string(spacing) + '|' +
         std::to_string(lines) + '|' + text;
}

// Rows are placed from the top down while y grows upwards: in a block 150 high with lineHeight 50,
// the second line's top is at 100 and a run 40 high is blitted at 60. An empty line draws nothing
// but still takes its row.
Image RenderBlock(const Font& font, int px, const std::string& text, const TextLayoutResult& layout, int lines,
                  float across) {
  const int height = layout.HeightOf(lines);
  if (layout.width <= 0 || height <= 0) return {};
  Image block(layout.width, height);
  for (int i = 0; i < lines; ++i) {
    const TextLine& line = layout.lines[i];
    if (line.end <= line.begin) continue;
    const Image run = FontRasterizer::Current().Render(font, px, std::string_view(text).substr(line.begin, line.end - line.begin));
    if (run.empty()) continue;
    const int x = static_cast<int>(std::lround((layout.width - run.width()) * across));
    const int top = height - i * layout.lineHeight;
    block.Blit(run, {0, 0, run.width(), run.height()}, x, top - run.height());
  }
  return block;
}

// The half pixel absorbs rounding between whole-pixel layout and a fractional rectangle. A cut
// word counts as not fitting, which makes best fit choose a smaller size instead.
bool Inside(const TextLayoutResult& layout, const Rect& r, float scale) {
  return !layout.brokeWord && layout.height <= r.height * scale + 0.5f && layout.width <= r.width * scale + 0.5f;
}

}  // namespace

Text::Text() : font_(Font::Default()) {}
Text::~Text() = default;

void Text::Changed() { SetAllDirty(); }

void Text::SetText(std::string value) {
  if (value == text_) return;
  text_ = std::move(value);
  Changed();
}

void Text::SetFont(std::shared_ptr<Font> value) {
  // Replaced before the comparison, so passing null while the default is in use changes nothing.
  if (!value) value = Font::Default();
  if (value == font_) return;
  font_ = std::move(value);
  Changed();
}

// Setting an equal value returns early, so callers may set properties repeatedly without forcing
// rebuilds.
#define PLUMWICK_TEXT_SETTER(Name, field, Type) \
  void Text::Set##Name(Type value) {            \
    if (field == value) return;                 \
    field = value;                              \
    Changed();                                  \
  }
PLUMWICK_TEXT_SETTER(FontSize, fontSize_, int)
PLUMWICK_TEXT_SETTER(Alignment, alignment_, TextAnchor)
PLUMWICK_TEXT_SETTER(HorizontalOverflow, horizontal_, HorizontalWrapMode)
PLUMWICK_TEXT_SETTER(VerticalOverflow, vertical_, VerticalWrapMode)
PLUMWICK_TEXT_SETTER(LineSpacing, lineSpacing_, float)
PLUMWICK_TEXT_SETTER(ResizeTextForBestFit, bestFit_, bool)
PLUMWICK_TEXT_SETTER(ResizeTextMinSize, minSize_, int)
PLUMWICK_TEXT_SETTER(ResizeTextMaxSize, maxSize_, int)
#undef PLUMWICK_TEXT_SETTER

float Text::PixelScale() const {
  const Canvas* c = canvas();
  const float scale = c ? c->rootCanvas()->scaleFactor() : 1.f;
  // Callers divide by this, so a zero scale must not get through.
  return scale > 0 ? scale : 1.f;
}

Texture* Text::mainTexture() const { return block_ ? block_->page.get() : nullptr; }

// Catches changes no setter sees: a new canvas scale, or an atlas repack that moved the block and
// made the mesh's coordinates stale.
bool Text::MeshOutdated() const {
  return PixelScale() != builtScale_ || TextAtlas::Instance().generation() != builtGeneration_;
}

void Text::LayoutAt(int pixelSize, int maxWidth, TextLayoutResult& out) const {
  TextLayout::Layout(*font_, pixelSize, text_, maxWidth, lineSpacing_, out);
}

// Returns the size in pixels and leaves in layout the lines for exactly that size. A maxWidth of
// -1 turns wrapping off.
int Text::FitSize(float scale, const Rect& r, TextLayoutResult& layout) const {
  const int maxWidth = horizontal_ == HorizontalWrapMode::Wrap ? static_cast<int>(std::floor(r.width * scale)) : -1;
  if (!bestFit_) {
    const int px = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    LayoutAt(px, maxWidth, layout);
    return px;
  }
  // The largest size whose lines fit both ways; sizes are searched in canvas units.
  int lo = std::max(1, minSize_), hi = std::max(lo, maxSize_), best = lo;
  auto fits = [&](int size) {
    const int px = std::max(1, static_cast<int>(std::lround(size * scale)));
    LayoutAt(px, maxWidth, layout);
    return Inside(layout, r, scale);
  };
  // Binary search, relying on larger sizes not fitting once a smaller one fails. From 10 to 40
  // with 27 the largest that fits, it tries 25, 33, 29, 27 and 28.
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (fits(mid)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  const int px = std::max(1, static_cast<int>(std::lround(best * scale)));
  // The last size tried may have been one that failed, so layout is filled again for the chosen
  // one.
  LayoutAt(px, maxWidth, layout);
  return px;
}

void Text::PopulateMesh(VertexHelper& vh) {
  const float scale = PixelScale();
  builtScale_ = scale;
  const RectTransform* rt = rectTransform();
  if (!rt || !font_ || text_.empty()) {
    block_.reset();
    // Recorded for empty text too, or MeshOutdated would go on asking for a rebuild.
    builtGeneration_ = TextAtlas::Instance().generation();
    lineCount_ = 0;
    return;
  }
  const Rect r = rt->rect();
  TextLayoutResult layout;
  const int px = FitSize(scale, r, layout);
  usedSize_ = static_cast<int>(std::lround(px / scale));
  int lines = static_cast<int>(layout.lines.size());
  // Lines go from the bottom until the rest fit, possibly down to none.
  if (vertical_ == VerticalWrapMode::Truncate)
    while (lines > 0 && layout.HeightOf(lines) > r.height * scale + 0.5f) --lines;
  lineCount_ = lines;
  const int maxWidth = horizontal_ == HorizontalWrapMode::Wrap ? static_cast<int>(std::floor(r.width * scale)) : -1;
  const float across = AnchorAcross(alignment_);
  block_ = TextAtlas::Instance().Get(BlockKey(*font_, px, maxWidth, alignment_, lineSpacing_, lines, text_),
                                     [&] { return RenderBlock(*font_, px, text_, layout, lines, across); });
  // Read after Get, which may repack the atlas and raise the generation; an earlier value would
  // make this new mesh look outdated.
  builtGeneration_ = TextAtlas::Instance().generation();
  if (!block_->page) return;
  const Vec2 size{block_->rect.width / scale, block_->rect.height / scale};
  // A block 300 pixels wide at scale 2 is 150 units; centred in a 200 rectangle it starts 25 from
  // the left. A block larger than the rectangle gives a negative remainder and spills out
  // according to the alignment.
  const float x = r.x + (r.width - size.x) * across;
  const float y = r.yMax() - size.y - (r.height - size.y) * AnchorDown(alignment_);
  vh.AddRect({x, y, size.x, size.y}, Color32::From(color()), block_->uv());
}

// Judges the layout before truncation, so lines that PopulateMesh would drop make this false.
bool Text::Fits() const {
  const RectTransform* rt = rectTransform();
  if (!rt || !font_ || text_.empty()) return true;
  const float scale = PixelScale();
  const Rect r = rt->rect();
  TextLayoutResult layout;
  FitSize(scale, r, layout);
  return Inside(layout, r, scale);
}

// The width without wrapping at fontSize, even when best fit would draw smaller.
float Text::preferredWidth() const {
  if (!font_ || text_.empty()) return 0;
  const float scale = PixelScale();
  TextLayoutResult layout;
  LayoutAt(std::max(1, static_cast<int>(std::lround(fontSize_ * scale))), -1, layout);
  return layout.width / scale;
}

// Wraps at the rectangle's current width, so the width has to be settled before this is asked.
float Text::preferredHeight() const {
  if (!font_ || text_.empty()) return 0;
  const float scale = PixelScale();
  const RectTransform* rt = rectTransform();
  const int maxWidth = horizontal_ == HorizontalWrapMode::Wrap && rt ? static_cast<int>(std::floor(rt->rect().width * scale)) : -1;
  TextLayoutResult layout;
  LayoutAt(std::max(1, static_cast<int>(std::lround(fontSize_ * scale))), maxWidth, layout);
  return layout.height / scale;
}

}  // namespace engine::ui
