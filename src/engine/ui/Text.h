#pragma once
// A text in one font, size and colour, laid out in its rectangle: wrapped at its width
// (horizontalOverflow Wrap) or not, lines below its bottom dropped (verticalOverflow
// Truncate) or kept, the block placed by alignment. With resizeTextForBestFit the largest
// size from resizeTextMinSize to resizeTextMaxSize that fits is used instead of fontSize.
// Sizes are canvas units; the text is rasterised at the canvas's pixel scale (again when it
// changes), through the font rasteriser into the shared text atlas.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextAtlas.h"

namespace engine::ui {

class Font;
struct TextLayoutResult;

class Text : public Graphic, public ILayoutElement {
 public:
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };

  Text();
  ~Text() override;

  const std::string& text() const { return text_; }
  void SetText(std::string value);
  const std::shared_ptr<Font>& font() const { return font_; }
  void SetFont(std::shared_ptr<Font> value);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int value);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor value);
  HorizontalWrapMode horizontalOverflow() const { return horizontal_; }
  void SetHorizontalOverflow(HorizontalWrapMode value);
  VerticalWrapMode verticalOverflow() const { return vertical_; }
  void SetVerticalOverflow(VerticalWrapMode value);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float value);
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool value);
  int resizeTextMinSize() const { return minSize_; }
  int resizeTextMaxSize() const { return maxSize_; }
  void SetResizeTextMinSize(int value);
  void SetResizeTextMaxSize(int value);

  // After the last mesh build: the size used (best fit) and the lines shown.
  int usedFontSize() const { return usedSize_; }
  int lineCount() const { return lineCount_; }
  // Whether the text shows whole in its rectangle at the size it is drawn: every line
  // inside, no word cut across lines. Laid out now, drawn or not.
  bool Fits() const;

  Texture* mainTexture() const override;
  float preferredWidth() const override;
  float preferredHeight() const override;
  float minWidth() const override { return 0; }
  float minHeight() const override { return 0; }

 protected:
  void PopulateMesh(VertexHelper& vh) override;
  bool MeshOutdated() const override;

 private:
  float PixelScale() const;
  int FitSize(float scale, const Rect& r, TextLayoutResult& layout) const;
  void LayoutAt(int pixelSize, int maxWidth, TextLayoutResult& out) const;
  void Changed();

  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 40;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vertical_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1;
  bool bestFit_ = false;
  int minSize_ = 10, maxSize_ = 40;

  TextAtlas::Handle block_;
  float builtScale_ = 0;
  long builtGeneration_ = -1;
  int usedSize_ = 0;
  int lineCount_ = 0;
};

}  // namespace engine::ui
