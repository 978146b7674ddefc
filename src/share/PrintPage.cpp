/*
 * Turns a picture into a one-page PDF, and a coloured picture into its dark lines alone. Pdf takes
 * the placement from Fit, flattens the texels onto white as RGB rows, compresses them with zlib
 * and has PdfWriter put together five numbered objects, whose byte offsets go into the closing
 * cross-reference table. Failure travels as an empty vector, from Deflate through Pdf to the
 * caller. Outline gives back an ordinary image, which can itself go through Pdf.
 */
#include "share/PrintPage.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <zlib.h>

namespace Plumwick {
namespace {

// Over white paper.
uint8_t OnPaper(uint8_t channel, uint8_t alpha) { return static_cast<uint8_t>(255 - (255 - channel) * alpha / 255); }

// Rows top first, as PDF reads them (the image keeps its bottom row first).
std::vector<uint8_t> RgbRows(const engine::Image& picture) {
  std::vector<uint8_t> rgb;
  rgb.reserve(picture.texelCount() * 3);
  for (int y = picture.height() - 1; y >= 0; --y) {
    const engine::Color32* row = picture.row(y);
    for (int x = 0; x < picture.width(); ++x)
      for (uint8_t channel : {row[x].r, row[x].g, row[x].b}) rgb.push_back(OnPaper(channel, row[x].a));
  }
  return rgb;
}

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::vector<uint8_t> packed(size);
  // size goes in as the buffer's capacity and comes out as the packed length, which the resize
  // below then cuts to.
  if (compress2(packed.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_SPEED) != Z_OK) return {};
  packed.resize(size);
  return packed;
}

std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

class PdfWriter {
 public:
  void Object(int number, const std::string& body) {
    Begin(number);
    Append(body + "\nendobj\n");
  }
  void Stream(int number, const std::string& dictionary, const std::vector<uint8_t>& data) {
    Begin(number);
    Append("<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n");
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    Append("\nendstream\nendobj\n");
  }
  std::vector<uint8_t> Finish(int root) {
    const size_t xref = bytes_.size();
    // Entry 0 is the head of the free list, so five objects give a count of 6. Each entry must be
    // exactly 20 bytes: 10 digits, a space, 5 digits, a space, the letter, a space and the
    // newline.
    Append("xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n");
    for (size_t offset : offsets_) {
      char line[24];
      std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
      Append(line);
    }
    Append("trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " + std::to_string(root) +
           " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n");
    return std::move(bytes_);
  }

 private:
  void Begin(int number) {
    // Only ever grows, so objects may come in any order; a number left out would keep offset 0 in
    // the table.
    offsets_.resize(std::max(offsets_.size(), static_cast<size_t>(number)));
    offsets_[static_cast<size_t>(number) - 1] = bytes_.size();
    Append(std::to_string(number) + " 0 obj\n");
  }
  void Append(const std::string& text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }

  std::vector<uint8_t> bytes_ = {'%', 'P', 'D', 'F', '-', '1', '.', '4', '\n', '%', 0xE2, 0xE3, 0xCF, 0xD3, '\n'};
  std::vector<size_t> offsets_;
};

}  // namespace

PrintPage::Layout PrintPage::Fit(int width, int height) {
  const bool landscape = width > height;
  const engine::Vec2 page = landscape ? engine::Vec2{A4Long, A4Short} : engine::Vec2{A4Short, A4Long};
  if (width <= 0 || height <= 0) return {page, {}};
  // The tighter side decides. A 1080 x 1920 picture has 538.58 x 785.19 points to fill, so the
  // scale is min(0.499, 0.409) and it prints at about 441.67 x 785.19.
  const float scale = std::min((page.x - 2 * Margin) / static_cast<float>(width), (page.y - 2 * Margin) / static_cast<float>(height));
  const engine::Vec2 size{static_cast<float>(width) * scale, static_cast<float>(height) * scale};
  return {page, {(page.x - size.x) / 2, (page.y - size.y) / 2, size.x, size.y}};
}

std::vector<uint8_t> PrintPage::Pdf(const engine::Image& picture) {
  const Layout layout = Fit(picture.width(), picture.height());
  const std::vector<uint8_t> pixels = Deflate(RgbRows(picture));
  // An empty picture needs its own test: zlib packs even zero bytes into a short stream, so pixels
  // would not be empty.
  if (picture.empty() || pixels.empty()) return {};
  const engine::Rect& at = layout.picture;
  // PDF draws an image into a 1 x 1 square; the cm matrix stretches that to the layout's size and
  // moves it to its corner, between q and Q so that the change does not last.
  const std::string draw = "q " + Number(at.width) + " 0 0 " + Number(at.height) + " " + Number(at.x) + " " +
                           Number(at.y) + " cm /Picture Do Q\n";
  PdfWriter pdf;
  pdf.Object(1, "<< /Type /Catalog /Pages 2 0 R >>");
  pdf.Object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  pdf.Object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Number(layout.page.x) + " " + Number(layout.page.y) +
                    "] /Resources << /XObject << /Picture 4 0 R >> >> /Contents 5 0 R >>");
  pdf.Stream(4,
             "/Type /XObject /Subtype /Image /Width " + std::to_string(picture.width()) + " /Height " +
                 std::to_string(picture.height()) +
                 " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Interpolate true /Filter /FlateDecode",
             pixels);
  pdf.Stream(5, "", std::vector<uint8_t>(draw.begin(), draw.end()));
  return pdf.Finish(1);
}

engine::Image PrintPage::Outline(const engine::Image& picture) {
  // From full ink to paper over this many levels: the line's antialiased edge stays smooth.
  constexpr int kRamp = 60;
  engine::Image lines(picture.width(), picture.height());
  const auto from = picture.pixels();
  auto to = lines.pixels();
  for (size_t i = 0; i < from.size(); ++i) {
    const engine::Color32 c = from[i];
    // The brightest channel decides, so strong colours count as light: pure red has 255 and
    // becomes paper. A brightest value of 100 gives grey 0, 130 gives 127, and 160 or more gives
    // 255.
    const int brightest = std::max({OnPaper(c.r, c.a), OnPaper(c.g, c.a), OnPaper(c.b, c.a)});
    const auto grey = static_cast<uint8_t>(std::clamp((brightest - InkLevel) * 255 / kRamp, 0, 255));
    to[i] = {grey, grey, grey, 255};
  }
  return lines;
}

}  // namespace Plumwick
